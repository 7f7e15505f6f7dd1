#!/bin/sh
# Screenshots of the screens (loading, world map, HUD, victory, next level, home, defeat) at the three screen
# shapes, one folder per shape, taken by the screens sessions' own screenshot lines while they are checked.
# Usage: screens_screenshots.sh PARAPET_BINARY [OUT_DIR]
set -e
HERE=$(dirname "$0")
BIN=$1
OUT=${2:-$(mktemp -d)}
for SIZE in 540x960 1080x1920 1080x2400; do
  python3 "$HERE/check_session.py" "$BIN" --shots "$OUT/$SIZE" "$HERE/screens_first_start.txt" \
    "$HERE/screens_second_start.txt" "$HERE/screens_defeat.txt" -- --window "$SIZE"
done
ls -R "$OUT"
