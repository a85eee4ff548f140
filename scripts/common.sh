# Shared by scripts/run and scripts/test: installing what the build needs and
# building. Sourced, not run.

LEXIVORE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The book readers of import/: zip, XML and HTML, PDF, encoding detection
# and conversion.
LEXIVORE_IMPORT_PACKAGES=(pkg-config libzip-dev libxml2-dev libpoppler-cpp-dev libuchardet-dev libicu-dev)
# Debian packages the program and its tests need.
# qt6-l10n-tools and qt6-tools-dev build the translations, help2man writes the
# manual pages from the programs' --help, and qt6-translations-l10n holds Qt's
# own catalogues that the program loads for the user's language.
# ICU (libicu-dev) does everything Unicode in the analysis, xxHash
# (libxxhash-dev) hashes its words; Qt Charts
# (qt6-charts-dev) draws the coverage chart, and its CMake files want Qt's
# OpenGL ones (libqt6opengl6-dev), which Debian 12 does not pull in with it;
# Qt TextToSpeech's (qt6-speech-dev) want those of QmlIntegration
# (qt6-declarative-dev). Zstandard (libzstd-dev) unpacks the collection of
# the Anki decks newer Anki versions export.
LEXIVORE_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libabsl-dev libxxhash-dev libicu-dev
                         libgtest-dev libgmock-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
                         help2man libsqlite3-dev libhunspell-dev libzip-dev nettle-dev libexttextcat-dev
                         qt6-speech-dev qt6-declarative-dev zlib1g-dev libzstd-dev
                         "${LEXIVORE_IMPORT_PACKAGES[@]}")
# The word families want dictionaries at run time: Hunspell's for each
# language, and WordNet's list of irregular English forms; the language of a
# text is told by libexttextcat's fingerprints. Words are spoken through Qt
# TextToSpeech: flite speaks English at once, speech-dispatcher with
# espeak-ng's voices the other languages.
LEXIVORE_RUNTIME_PACKAGES=(hunspell-en-us hunspell-en-gb hunspell-es hunspell-it wordnet-base libexttextcat-data
                           qt6-speech-flite-plugin qt6-speech-speechd-plugin speech-dispatcher espeak-ng)
# The desktop integration tests check the installed files with the validators
# of each format and load the completion into bash.
# The package test needs dpkg-shlibdeps (dpkg-dev) and file. The import tests
# read the Debian Live manual and compare with Python's and pdftotext's
# readings of it; zlib unpacks the PDFs Debian ships compressed.
# The texts in many languages come from the fortunes packages, counted again
# by python3-icu; the Noto fonts let the GUI tests draw every script.
# The vocabulary's tests read what the program writes with tools of their own
# (Python's zipfile and sqlite3 for the Anki decks, sqlite3 for the stores)
# and use real text (the King James Bible).
LEXIVORE_TEST_PACKAGES=(chromium desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils
                        libglib2.0-bin groff-base man-db bash-completion dpkg-dev file
                        fortunes-ru fortunes-pl fortunes-bg fortunes-zh fortunes-es fortunes-it
                        fortunes-de python3-icu fonts-noto-core fonts-noto-cjk
                        live-manual-epub live-manual-pdf poppler-utils python3 zlib1g-dev
                        sqlite3 bible-kjv dictd dict dict-freedict-spa-eng dict-freedict-deu-eng
                        dict-freedict-eng-spa "${LEXIVORE_RUNTIME_PACKAGES[@]}")
# What scripts/package needs to build and check the Debian package (CPack
# writes the archive with root as owner itself, so no fakeroot).
LEXIVORE_PACKAGE_PACKAGES=(dpkg-dev file lintian)
# The sizes of the hicolor theme that scripts/render-icons makes from the SVG.
LEXIVORE_ICON_SIZES=(16 22 24 32 48 64 128 256 512)
# What bench/compare needs besides the build: the benchmark library, the timer,
# the corpus (the King James Bible), GNU time for the peak memory and Python for
# the baseline counter and the figures.
LEXIVORE_BENCH_PACKAGES=(libbenchmark-dev hyperfine bible-kjv fortunes-ru fortunes-zh time python3
                         dict-freedict-deu-eng dict-freedict-eng-spa fortunes-de hunspell-de-de)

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

# Parallel jobs: every core, or $LEXIVORE_JOBS on a machine shared with others.
jobs() {
  if [ -n "${LEXIVORE_JOBS:-}" ]; then echo "$LEXIVORE_JOBS"; else nproc 2>/dev/null || echo 2; fi
}

# True when the desktop program can have a display: DISPLAY or WAYLAND_DISPLAY
# is set, or QT_QPA_PLATFORM names a platform that draws without one. Otherwise
# says so in the program's own words and returns 1.
require_display() {
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    return 0
  fi
  # Unset is no platform: the scripts run under set -u.
  local platform platforms=${QT_QPA_PLATFORM:-}
  for platform in ${platforms//;/ }; do
    case ${platform%%:*} in
      offscreen | minimal | minimalegl | vnc | linuxfb | eglfs | vkkhrdisplay | directfb | bsdfb) return 0 ;;
    esac
  done
  echo "Lexivore needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set)." \
       "On a server or over SSH, use lexivore-cli; see lexivore-cli --help." >&2
  return 1
}

# build_tree DIR [cmake options...]: configures (once) and builds a tree.
build_tree() {
  local dir=$1
  shift
  cmake -S "$LEXIVORE_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs)"
}
