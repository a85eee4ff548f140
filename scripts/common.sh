# Shared by scripts/run and scripts/test: installing what the build needs and
# building. Sourced, not run.

LEXIVORE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the program and its tests need.
LEXIVORE_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libabsl-dev
                         libgtest-dev libgmock-dev
                         libsqlite3-dev libhunspell-dev libicu-dev libzip-dev nettle-dev)
# The word families want dictionaries at run time: Hunspell's for each
# language, and WordNet's list of irregular English forms.
LEXIVORE_RUNTIME_PACKAGES=(hunspell-en-us hunspell-en-gb hunspell-es hunspell-it wordnet-base)
# The tests read what the program writes with tools of their own (Python's
# zipfile and sqlite3 for the Anki decks, sqlite3 for the stores) and use real
# text (the King James Bible).
LEXIVORE_TEST_PACKAGES=(chromium python3 sqlite3 bible-kjv "${LEXIVORE_RUNTIME_PACKAGES[@]}")
# What bench/compare needs besides the build: the benchmark library, the timer,
# the corpus (the King James Bible), GNU time for the peak memory and Python for
# the baseline counter and the figures.
LEXIVORE_BENCH_PACKAGES=(libbenchmark-dev hyperfine bible-kjv time python3)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the named packages that are not installed yet.
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

jobs() {
  nproc 2>/dev/null || echo 2
}

# build_tree DIR [cmake options...]: configures (once) and builds a tree.
build_tree() {
  local dir=$1
  shift
  cmake -S "$LEXIVORE_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs)"
}
