#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop needs to
# list the program in its application menu: the program, a desktop entry that
# desktop-file-validate accepts with the keys the menu shows, and the icon the
# entry names at every size of the hicolor theme.
#   bash tools/check-install.sh <build folder>
set -euo pipefail
build=${1:?build folder}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

command -v desktop-file-validate >/dev/null ||
  fail "desktop-file-validate is missing (package desktop-file-utils; bash tools/install-deps.sh --tests)"
cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/ringpad" ] || fail "bin/ringpad was not installed"
entry="$prefix/share/applications/ringpad.desktop"
[ -f "$entry" ] || fail "share/applications/ringpad.desktop was not installed"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"

value() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
for key in 'Name' 'Name\[ja\]' 'Comment\[ja\]' 'Exec' 'Icon' 'Categories'; do
  [ -n "$(value "$key")" ] || fail "the desktop entry has no ${key//\\/}"
done
program=$(value Exec | cut -d' ' -f1)
[ -x "$prefix/bin/$program" ] || fail "Exec names $program, which bin/ does not hold"

icon=$(value Icon)
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "no $size px icon $icon.png in the hicolor theme"
  python3 - "$png" "$size" <<'PY' || fail "$png is no ${size}x${size} PNG"
import struct, sys
data = open(sys.argv[1], 'rb').read(24)
size = int(sys.argv[2])
ok = data[:8] == b'\x89PNG\r\n\x1a\n' and data[12:16] == b'IHDR' and struct.unpack('>II', data[16:24]) == (size, size)
sys.exit(0 if ok else 1)
PY
done

# The installed program starts offscreen on a program folder of its own,
# paints its first screen and ends at SIGTERM as at a logout: its start-up,
# the printer lookup, the work held for after the first paint, the look for
# recovery copies and its end run once as installed, under the sanitizers
# in the test build. The first paint is known by what the program writes
# after it, never by a clock: the settings file a new folder is given, once
# the held work runs after the first screen.
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT
QT_QPA_PLATFORM=offscreen RINGPAD_HOME="$home" "$prefix/bin/ringpad" >"$home.out" 2>&1 &
pid=$!
while kill -0 "$pid" 2>/dev/null && [ ! -s "$home/ringpad.ini" ]; do sleep 0.2; done
kill -TERM "$pid" 2>/dev/null || true
status=0
wait "$pid" || status=$?
log=$(cat "$home.out"); rm -f "$home.out"
[ -s "$home/ringpad.ini" ] || fail "the installed program ended ($status) before its first screen: $log"
# A program ended from outside ends with 128 + the signal's number.
[ "$status" -eq 143 ] || fail "the installed program ended with $status at SIGTERM, not 143: $log"
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' <<<"$log"; then
  fail "the installed program's run was faulted by a sanitizer: $log"
fi

# The user's help is the program's own page, not a file the installation
# must carry: nothing in the entry or the prefix points to the README.
grep -qi readme "$entry" && fail "the desktop entry names the README"
echo "check-install: program, desktop entry and icons in place; the program starts and ends"
