#!/usr/bin/env bash
# Checks the Debian package of Solfex GS: its control fields, its file list,
# and that what it installs is valid for the desktop, the software centres,
# man and bash.
#   check_package.sh PACKAGE.deb SOURCE_DIR
#   check_package.sh --build BUILD_DIR SOURCE_DIR   (makes the package first)
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$1" = --build ]; then
  build=$(realpath "$2")
  src=$(realpath "$3")
  # gzip rather than xz: the package is thrown away after the check.
  (cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" \
     -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
  deb=$(ls "$work"/out/solfex-gs_*.deb)
else
  deb=$(realpath "$1")
  src=$(realpath "$2")
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# --- control fields ---------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
version=$(field Version)
arch=$(field Architecture)
[ "$(field Package)" = solfex-gs ] || fail "package name is '$(field Package)'"
[ "$(basename "$deb")" = "solfex-gs_${version}_${arch}.deb" ] || fail "file name $(basename "$deb")"
project_version=$(sed -n 's/^project(SolfexGS VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ "$version" = "$project_version" ] || fail "package version $version, project version $project_version"
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libfluidsynth3 librtmidi6; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
recommends=$(field Recommends)
for font in timgm6mb-soundfont fluid-soundfont-gm; do
  grep -q "\b$font\b" <<<"$recommends" || fail "Recommends lacks $font: $recommends"
done

# --- file list --------------------------------------------------------------
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's#^\.##; s#/$##' | grep -v '^$' | sort >"$work/files"
has() { grep -qx -- "$1" "$work/files" || fail "no $1 in the package"; }
libdir=$(grep -E '^/usr/lib(/[a-z0-9_-]+){0,2}/libsylabix\.so$' "$work/files" | head -1 | xargs -r dirname)
[ -n "$libdir" ] || fail "no libsylabix.so in the package"
share=/usr/share
app=pl.brannik.solfexgs
expected=(
  /usr/bin/solfexgs
  /usr/bin/solfex
  $share/man/man1/solfex.1.gz
  $share/man/man1/solfexgs.1.gz
  $share/applications/solfexgs.desktop
  $share/metainfo/$app.metainfo.xml
  $share/bash-completion/completions/solfex
  $share/icons/hicolor/scalable/apps/solfexgs.svg
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("$share/icons/hicolor/${size}x${size}/apps/solfexgs.png")
done
# Every data file of the source tree, and a compiled text file per language.
while IFS= read -r f; do expected+=("$share/solfexgs/$f"); done \
  < <(cd "$src/data" && find . -type f ! -name CMakeLists.txt | sed 's#^\./##')
for ts in "$src"/resources/translations/*.ts; do
  expected+=("$share/solfexgs/translations/$(basename "${ts%.ts}").qm")
done
# The licence's copyright file and the changelog, where Debian keeps them.
expected+=(/usr/share/doc/solfex-gs/copyright /usr/share/doc/solfex-gs/changelog.gz)
for f in "${expected[@]}"; do has "$f"; done
# Nothing outside the usual places, nothing of a build or a test.
grep -vE "^(/usr|/usr/lib|/usr/(bin|include|share)(/.*)?|$(dirname "${libdir:-/usr/lib/x}")|$libdir(/.*)?)$" "$work/files" | sed 's/^/stray: /' >"$work/stray" || true
[ ! -s "$work/stray" ] || fail "files outside the usual places: $(cat "$work/stray")"
grep -E '_tests?$|/tests?/|/local/|\.a$' "$work/files" | sed 's/^/  /' >"$work/extra" || true
[ ! -s "$work/extra" ] || fail "files of the build or the tests: $(cat "$work/extra")"

# --- what the files say -----------------------------------------------------
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root$share/applications/solfexgs.desktop"
metainfo="$root$share/metainfo/$app.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
mime=$(sed -n 's/^MimeType=//p' "$desktop")
for type in audio/midi audio/x-midi; do
  grep -q "\(^\|;\)$type;" <<<"$mime" || fail "the launcher does not open $type"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
for size in 16 22 24 32 48 64 128 256; do
  png="$root$share/icons/hicolor/${size}x${size}/apps/solfexgs.png"
  [ -f "$png" ] && { file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not ${size}x$size"; }
done

# The tool as installed (its library from the package).
solfex() { LD_LIBRARY_PATH="$root$libdir" ASAN_OPTIONS=detect_leaks=0 "$root/usr/bin/solfex" "$@"; }
[ "$(solfex --version)" = "solfex (Solfex GS) $version" ] || fail "solfex --version says '$(solfex --version)'"
# In a system library folder the loader finds libsylabix.so without a RUNPATH;
# in the package's own folder through the programs' RUNPATH, and only so.
if [ "$libdir" = "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" ]; then
  for exe in "$root/usr/bin/solfex" "$root/usr/bin/solfexgs"; do
    ! readelf -d "$exe" | grep -q -E 'RPATH|RUNPATH' || fail "$(basename "$exe") has a RUNPATH"
  done
elif [ -n "$libdir" ]; then
  for exe in "$root/usr/bin/solfex" "$root/usr/bin/solfexgs"; do
    readelf -d "$exe" | grep -q "RUNPATH.*\[\\\$ORIGIN/\.\.${libdir#/usr}\]" ||
      fail "$(basename "$exe") does not find $libdir: $(readelf -d "$exe" | grep -E 'RPATH|RUNPATH')"
  done
  ASAN_OPTIONS=detect_leaks=0 "$root/usr/bin/solfex" --version >/dev/null || fail "solfex does not start without LD_LIBRARY_PATH"
fi
commands=$(solfex --help | awk '/^Commands:/ { on = 1; next } on && /^$/ { exit } on { print $1 }')
[ -n "$commands" ] || fail "solfex --help lists no commands"

# Man pages: they render without a warning, solfex's has a section per command.
for page in solfex solfexgs; do
  gz="$root$share/man/man1/$page.1.gz"
  [ -f "$gz" ] || continue
  warnings=$(MANWIDTH=80 man --warnings -l "$gz" 2>&1 >/dev/null) || fail "man $page fails"
  [ -z "$warnings" ] || fail "man $page warns: $warnings"
  grep -q "$version" <(zcat "$gz") || fail "man $page does not name version $version"
done
if [ -f "$root$share/man/man1/solfex.1.gz" ]; then
  zcat "$root$share/man/man1/solfex.1.gz" >"$work/solfex.1"
  for c in $commands; do
    grep -qx "\.SS $c" "$work/solfex.1" || fail "man solfex has no section for $c"
  done
fi

# Bash completion: commands, options and operations come from the tool.
if [ -f /usr/share/bash-completion/bash_completion ]; then
  mkdir -p "$work/bin"
  printf '#!/bin/sh\nLD_LIBRARY_PATH="%s" ASAN_OPTIONS=detect_leaks=0 exec "%s" "$@"\n' \
    "$root$libdir" "$root/usr/bin/solfex" >"$work/bin/solfex"
  chmod +x "$work/bin/solfex"
  complete_line() {
    # The words of a command line up to the cursor, the last one being completed.
    PATH="$work/bin:$PATH" bash -c '
      source /usr/share/bash-completion/bash_completion
      source "$1"; shift
      COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
      COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
      _solfex solfex "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
      printf "%s\n" "${COMPREPLY[@]}"' _ "$root$share/bash-completion/completions/solfex" "$@" | sort | tr '\n' ' '
  }
  # What is typed | what must be offered.
  while IFS='|' read -r typed offered; do
    read -ra words <<<"$typed"
    [[ $typed == *' ' ]] && words+=("")
    got=$(cd "$work" && complete_line "${words[@]}")
    for w in $offered; do
      grep -qw -- "$w" <<<"$got" || fail "completing '$typed' offers '$got', not $w"
    done
    dupes=$(tr ' ' '\n' <<<"$got" | grep -v '^$' | sort | uniq -d | tr '\n' ' ')
    [ -z "$dupes" ] || fail "completing '$typed' offers $dupes more than once"
  done <<'CASES'
solfex ra|range
solfex --|--lang --help --version
solfex --lang |de en nl pl
solfex --lang pl va|validate
solfex range x.mid tr|transpose
solfex channel x.mid sw|swap
solfex sysex |describe fix
solfex split x.mid --|--channel --keys --to --help
solfex lyrics x.mid --l|--lrc --lang
solfex range x.mid transpose 2 --|--channel --keys --from --to --help --lang
CASES
else
  echo "bash-completion is not installed: the completion was not tried"
fi

# Debian's own checks: no error may stand (warnings are shown).
if command -v lintian >/dev/null; then
  lintian --allow-root --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
  sed 's/^/lintian: /' "$work/lintian.log"
  ! grep -q '^E:' "$work/lintian.log" || fail "lintian reports errors"
else
  fail "lintian is not installed (tools/deps.sh installs it)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of $(basename "$deb") failed"
  exit 1
fi
echo "$(basename "$deb"): $(wc -l <"$work/files") paths, control fields, launcher, metainfo, icons, man pages and completion checked"
