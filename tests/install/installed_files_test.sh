#!/usr/bin/env bash
# Checks what "cmake --install" puts in place, one part per ctest test:
#
#   installed_files_test.sh PART BUILD_DIR DESTDIR
#
# install     installs BUILD_DIR into DESTDIR with the prefix /usr (the fixture)
# layout      every file a desktop and Debian expect is there
# validators  desktop-file-validate, appstreamcli validate --no-net, xmllint
# mime        update-mime-database and xdg-mime name the types of a .cool and
#             a .fly that the installed lexivore-cli made
# data        the installed programs run from DESTDIR and find their own data
# manual      both manual pages render without a warning and list every command
# completion  bash loads the completion and it completes commands and options
# package     cpack builds the .deb (DESTDIR is its folder here)
# run-script  scripts/run's display check (DESTDIR is the source folder here)
#
# A part whose tool is missing ends with 77, which ctest counts as skipped.
set -euo pipefail

part=$1
build=$2
dest=$3
root="$dest/usr"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
need() { # need TOOL PACKAGE
  if ! command -v "$1" >/dev/null; then
    echo "SKIP: $1 is not installed (Debian package $2)"
    exit 77
  fi
}
# The installed CLI, with settings of its own.
cli() {
  HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" "$root/bin/lexivore-cli" "$@"
}
sample_text() {
  cat <<'TEXT'
The quick brown fox jumps over the lazy dog. The dog sleeps. A fox is quick!
Is the dog lazy? Nobody knows why the fox jumps over the dog every morning.
TEXT
}
# The commands lexivore-cli --help lists, one per line.
help_commands() {
  cli --help | awk '/^Commands:/ { inside = 1; next } /^[^ ]/ { inside = 0 } inside && /^  [a-z]/ { print $1 }'
}

# The library folder the installation uses under /usr (lib/<multiarch> on Debian).
multiarch_libdir() {
  local found
  found=$(cd "$root" && find lib* -name liblexivore-pdf.so -printf '%h\n' 2>/dev/null | head -1)
  echo "${found%/lexivore}"
}

# A PDF of one page that holds the text $1, written by hand: a font, a page
# and its content stream, with the byte offsets its table needs.
one_page_pdf() {
  python3 - "$1" <<'PY'
import sys
text = sys.argv[1]
stream = f"BT /F1 12 Tf 72 720 Td ({text}) Tj ET".encode()
objects = [
    b"<< /Type /Catalog /Pages 2 0 R >>",
    b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream",
    b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
]
out = bytearray(b"%PDF-1.4\n")
offsets = []
for number, body in enumerate(objects, 1):
    offsets.append(len(out))
    out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
table = len(out)
out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
for offset in offsets:
    out += b"%010d 00000 n \n" % offset
out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, table)
sys.stdout.buffer.write(bytes(out))
PY
}

case $part in
install)
  rm -rf "$dest"
  DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
  ;;

layout)
  for file in bin/lexivore bin/lexivore-cli \
    share/applications/lexivore.desktop \
    share/metainfo/com.nimbodeck.Lexivore.metainfo.xml \
    share/mime/packages/lexivore.xml \
    share/icons/hicolor/scalable/apps/lexivore.svg \
    share/lexivore/browser/lv_template.html share/lexivore/help/index.html \
    share/lexivore/translations/lexivore_es.qm share/lexivore/translations/lexivore_it.qm \
    share/man/man1/lexivore.1.gz share/man/man1/lexivore-cli.1.gz \
    share/bash-completion/completions/lexivore-cli \
    share/doc/lexivore/copyright share/doc/lexivore/changelog.gz \
    "$(multiarch_libdir)/lexivore/liblexivore-pdf.so"; do
    [ -f "$root/$file" ] || fail "/usr/$file was not installed"
  done
  [ -x "$root/$(multiarch_libdir)/lexivore/lexivore-pdf-reader" ] || fail "the PDF reading process was not installed"
  [ -x "$root/bin/lexivore" ] && [ -x "$root/bin/lexivore-cli" ] || fail "the programs are not executable"
  # Every PNG size of the theme, each exactly the size its folder names.
  python3 - "$root/share/icons/hicolor" 16 22 24 32 48 64 128 256 512 <<'PY' || fail "the theme's PNG icons"
import struct, sys
folder, sizes = sys.argv[1], sys.argv[2:]
for size in sizes:
    path = f"{folder}/{size}x{size}/apps/lexivore.png"
    with open(path, "rb") as png:
        head = png.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path} is not a PNG")
    width, height = struct.unpack(">II", head[16:24])
    if (width, height) != (int(size), int(size)):
        sys.exit(f"{path} is {width}x{height}")
PY
  # Nothing lands outside the prefix.
  outside=$(find "$dest" -mindepth 1 -maxdepth 1 ! -name usr)
  [ -z "$outside" ] || fail "installed outside /usr: $outside"
  ;;

validators)
  need desktop-file-validate desktop-file-utils
  need appstreamcli appstream
  need xmllint libxml2-utils
  desktop-file-validate "$root/share/applications/lexivore.desktop" || fail "desktop-file-validate"
  # --no-net: no test reaches the network, so the screenshot's address is not fetched.
  appstreamcli validate --no-net --explain "$root/share/metainfo/com.nimbodeck.Lexivore.metainfo.xml" ||
    fail "appstreamcli validate"
  xmllint --noout "$root/share/mime/packages/lexivore.xml" || fail "xmllint on the MIME definitions"
  # The desktop entry offers exactly the types the MIME definitions declare.
  declared=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$root/share/mime/packages/lexivore.xml" | sort)
  offered=$(sed -n 's/^MimeType=//p' "$root/share/applications/lexivore.desktop" | tr ';' '\n' | sed '/^$/d' | sort)
  [ "$declared" = "$offered" ] || fail "the desktop entry offers '$offered', the MIME file declares '$declared'"
  ;;

mime)
  need update-mime-database shared-mime-info
  need xdg-mime xdg-utils
  need gio libglib2.0-bin
  mkdir -p "$scratch/data/mime/packages" "$scratch/files"
  cp "$root/share/mime/packages/lexivore.xml" "$scratch/data/mime/packages/"
  update-mime-database "$scratch/data/mime" >/dev/null 2>&1 || fail "update-mime-database refused the definitions"
  sample_text >"$scratch/files/sample.txt"
  cli analyze "$scratch/files/sample.txt" -o "$scratch/files/sample.cool" >/dev/null
  cli export-fly "$scratch/files/sample.cool" -o "$scratch/files/sample.fly"
  : >"$scratch/files/empty.cool"
  # xdg-mime asks gio on a GNOME desktop, which reads the database of
  # XDG_DATA_HOME and XDG_DATA_DIRS; the system's own database only knows
  # the types that are not ours.
  query() {
    XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$scratch/data" XDG_DATA_DIRS=/usr/share \
      xdg-mime query filetype "$1" 2>/dev/null
  }
  for expected in "sample.cool application/x-lexivore-analysis" "sample.fly application/x-lexivore-quiz" \
    "sample.txt text/plain"; do
    read -r file type <<<"$expected"
    got=$(query "$scratch/files/$file")
    [ "$got" = "$type" ] || fail "xdg-mime query filetype $file gave '$got', not $type"
  done
  # A 0-byte .cool is an empty analysis; the glob is all that can name it.
  # gio calls every empty file text/plain, so the glob is checked in the
  # database itself.
  grep -q '^application/x-lexivore-analysis:\*\.cool$' "$scratch/data/mime/globs" ||
    fail "the database has no *.cool glob"
  grep -q '^application/x-lexivore-quiz:\*\.fly$' "$scratch/data/mime/globs" ||
    fail "the database has no *.fly glob"
  ;;

data)
  sample_text >"$scratch/sample.txt"
  [ "$(cli --version)" = "lexivore-cli 1.1" ] || fail "lexivore-cli --version"
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/lexivore" --version)" = "lexivore 1.1" ] ||
    fail "lexivore --version"
  cli analyze "$scratch/sample.txt" -o "$scratch/sample.cool" >/dev/null
  # A mark in the installed template proves that the report came from it and
  # not from the build tree's copy.
  template="$root/share/lexivore/browser/lv_template.html"
  cp "$template" "$scratch/template.saved"
  trap 'cp "$scratch/template.saved" "$template"; rm -rf "$scratch"' EXIT
  printf '<!-- installed template -->\n' >>"$template"
  cli export-html "$scratch/sample.cool" -o "$scratch/report.html"
  grep -q 'installed template' "$scratch/report.html" || fail "export-html did not use the installed template"
  grep -q 'fox' "$scratch/report.html" || fail "the report lacks the words"
  # The PDF reader is loaded when a PDF comes: the installed one, found from
  # the installed program (the build tree's is not beside it).
  one_page_pdf "The quick brown fox jumps over the lazy dog. The lazy dog sleeps, the quick fox jumps over the dog again." >"$scratch/fox.pdf"
  cli analyze "$scratch/fox.pdf" >"$scratch/pdf.txt" 2>&1 || fail "the installed lexivore-cli could not read a PDF: $(cat "$scratch/pdf.txt")"
  grep -q "^Distinct words: 10$" "$scratch/pdf.txt" || fail "the PDF's words were not counted: $(cat "$scratch/pdf.txt")"
  # A program copied away from its installation says what is missing, and
  # still reads every other kind of text.
  mkdir "$scratch/alone"
  cp "$root/bin/lexivore-cli" "$scratch/alone/"
  if HOME="$scratch/home" "$scratch/alone/lexivore-cli" analyze "$scratch/fox.pdf" >/dev/null 2>"$scratch/alone.txt"; then
    fail "a PDF was read without the PDF reader"
  fi
  grep -q "the PDF reader of this installation cannot be loaded" "$scratch/alone.txt" ||
    fail "no word of the missing PDF reader: $(cat "$scratch/alone.txt")"
  HOME="$scratch/home" "$scratch/alone/lexivore-cli" analyze "$scratch/sample.txt" >/dev/null ||
    fail "without the PDF reader, a text could not be read"
  ;;

manual)
  need groff groff-base
  need man man-db
  for page in lexivore lexivore-cli; do
    gzip -dc "$root/share/man/man1/$page.1.gz" >"$scratch/$page.1"
    warnings=$(groff -man -Tutf8 -ww -z "$scratch/$page.1" 2>&1)
    [ -z "$warnings" ] || fail "groff warns on $page.1: $warnings"
    MANWIDTH=100 man -l "$scratch/$page.1" 2>"$scratch/man.err" | col -b >"$scratch/$page.txt"
    [ ! -s "$scratch/man.err" ] || fail "man -l $page.1: $(cat "$scratch/man.err")"
    grep -q "^NAME" "$scratch/$page.txt" || fail "$page.1 has no NAME section"
  done
  commands=$(help_commands)
  [ -n "$commands" ] || fail "lexivore-cli --help lists no commands"
  for command in $commands; do
    grep -qE "^ +$command( |$)" "$scratch/lexivore-cli.txt" || fail "the manual page of lexivore-cli lacks $command"
  done
  for option in --help --version; do
    grep -q -- "$option" "$scratch/lexivore.txt" || fail "the manual page of lexivore lacks $option"
  done
  ;;

completion)
  need bash bash
  completion="$root/share/bash-completion/completions/lexivore-cli"
  # complete WORDS...: what the completion offers for the last word.
  complete_words() {
    PATH="$root/bin:$PATH" HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" bash --norc -c '
      completion=$1; shift
      if [ -f /usr/share/bash-completion/bash_completion ]; then
        source /usr/share/bash-completion/bash_completion
      fi
      source "$completion"
      COMP_WORDS=("$@")
      COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
      COMP_LINE="$*"
      COMP_POINT=${#COMP_LINE}
      _lexivore_cli lexivore-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
      printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$completion" "$@"
  }
  bash --norc -c "source '$completion' && complete -p lexivore-cli" >/dev/null || fail "the completion does not load"
  expected=$(help_commands | sort)
  got=$(complete_words lexivore-cli "")
  [ "$got" = "$expected" ] || fail "commands completed: '$got', expected '$expected'"
  got=$(complete_words lexivore-cli export- | tr '\n' ' ')
  [ "$got" = "export-anki export-fly export-html " ] || fail "'export-' completed to '$got'"
  got=$(complete_words lexivore-cli words book.cool -- | tr '\n' ' ')
  [ "$got" = "--help --hide-known --json --lang --sort --status --store " ] ||
    fail "the options of words completed to '$got'"
  got=$(complete_words lexivore-cli known "" | tr '\n' ' ')
  [ "$got" = "add backup backups export history import list mark remove restore " ] || fail "the actions of known completed to '$got'"
  got=$(complete_words lexivore-cli known mark --lang en --status "" | tr '\n' ' ')
  [ "$got" = "ignored known learning new " ] || fail "--status completed to '$got'"
  got=$(complete_words lexivore-cli export-fly book.cool --no- | tr '\n' ' ')
  [ "$got" = "--no-max-entries --no-translations " ] || fail "the export options completed to '$got'"
  got=$(complete_words lexivore-cli words book.cool --sort c | tr '\n' ' ')
  [ "$got" = "count count:asc count:desc " ] || fail "--sort completed to '$got'"
  got=$(complete_words lexivore-cli context book.cool fox --from "r" | tr '\n' ' ')
  [ "$got" = "ro ru " ] || fail "--from r completed to '$got'"
  # Saved analyses for a command that reads one.
  mkdir -p "$scratch/files/folder"
  : >"$scratch/files/book.cool"
  : >"$scratch/files/notes.txt"
  got=$(cd "$scratch/files" && complete_words lexivore-cli stats "" | tr '\n' ' ')
  [ "$got" = "book.cool folder " ] || fail "stats completed files to '$got'"
  ;;

package)
  need dpkg-deb dpkg
  need dpkg-shlibdeps dpkg-dev
  need file file
  rm -rf "$dest"
  (cd "$build" && cpack -G DEB -B "$dest" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack"; }
  deb=$(ls "$dest"/lexivore_*.deb)
  arch=$(dpkg --print-architecture)
  [ "$(basename "$deb")" = "lexivore_1.1_$arch.deb" ] || fail "the package is named $(basename "$deb")"
  field() { dpkg-deb --field "$deb" "$1"; }
  [ "$(field Package)" = lexivore ] || fail "Package: $(field Package)"
  [ "$(field Version)" = 1.1 ] || fail "Version: $(field Version)"
  [ "$(field Section)" = education ] || fail "Section: $(field Section)"
  [ -n "$(field Maintainer)" ] || fail "no Maintainer"
  # dpkg-shlibdeps found the libraries the programs link, and libzip, which
  # they open when a zip file is first read, is named by hand.
  for library in libqt6widgets6 libqt6network6 libqt6core6 libc6 libstdc++6 libpoppler-cpp libzip4; do
    field Depends | grep -q "$library" || fail "Depends lacks $library: $(field Depends)"
  done
  dpkg-deb --contents "$deb" | awk '{ print $NF }' >"$scratch/contents"
  for file in ./usr/bin/lexivore ./usr/bin/lexivore-cli ./usr/share/applications/lexivore.desktop \
    ./usr/share/lexivore/browser/lv_template.html ./usr/share/man/man1/lexivore-cli.1.gz \
    ./usr/share/doc/lexivore/copyright; do
    grep -qx -- "$file" "$scratch/contents" || fail "the package lacks $file"
  done
  # The PDF reader, loaded on demand, travels with the programs.
  grep -qE '^\./usr/lib/(.+/)?lexivore/liblexivore-pdf\.so$' "$scratch/contents" ||
    fail "the package lacks the PDF reader module"
  grep -qE '^\./usr/lib/(.+/)?lexivore/lexivore-pdf-reader$' "$scratch/contents" ||
    fail "the package lacks the PDF reading process"
  # Installed programs are stripped in a package.
  dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$scratch" ./usr/bin/lexivore-cli
  file "$scratch/usr/bin/lexivore-cli" | grep -q 'stripped' && ! file "$scratch/usr/bin/lexivore-cli" | grep -q 'not stripped' ||
    fail "lexivore-cli in the package is not stripped"
  ;;

run-script)
  source=$dest
  # sourced for its check alone: nothing is installed or built here.
  # Under set -u, as scripts/run sources it: an unset variable is no display.
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash -c \
    'set -u; source "$1/scripts/common.sh" && require_display' _ "$source" 2>&1) && fail "require_display passed without a display"
  [ "$out" = "Lexivore needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set). On a server or over SSH, use lexivore-cli; see lexivore-cli --help." ] ||
    fail "require_display said: $out"
  for setting in "DISPLAY=:0" "WAYLAND_DISPLAY=wayland-0" "QT_QPA_PLATFORM=offscreen" "QT_QPA_PLATFORM=xcb;minimal:enable_fonts"; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$setting" bash -c \
      'source "$1/scripts/common.sh" && require_display' _ "$source" || fail "require_display refused $setting"
  done
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb bash -c \
    'source "$1/scripts/common.sh" && require_display' _ "$source" 2>/dev/null && fail "require_display accepted xcb without a display"
  # scripts/run asks before it starts the program.
  grep -q 'require_display' "$source/scripts/run" || fail "scripts/run does not check for a display"
  ;;

*)
  fail "unknown part $part"
  ;;
esac
echo "ok: $part"
