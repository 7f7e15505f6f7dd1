#!/bin/sh
# Screenshots of the screens at 1080x1920 and 1080x2400: loading, world map, HUD, victory, home, defeat.
# Usage: screens_screenshots.sh PARAPET_BINARY [OUT_DIR]
set -e
BIN=$1
OUT=${2:-/tmp/shots}
mkdir -p "$OUT"
for SIZE in 1080x1920 1080x2400; do
  DATA=$(mktemp -d)
  cat > "$DATA/first.txt" <<END
wait 2
screenshot $OUT/loading_$SIZE.png
wait 7
screenshot $OUT/worldmap_$SIZE.png
wait 16
wait-idle
wait 1
screenshot $OUT/hud_$SIZE.png
drag-hero 1 1
wait-idle
drag-hero 1 0
wait-idle
drag-hero 2 0
wait 11
screenshot $OUT/victory_$SIZE.png
press Bonus
wait 1
screenshot $OUT/victory_claim_$SIZE.png
wait 3
quit
END
  cat > "$DATA/second.txt" <<END
wait 9
screenshot $OUT/home_$SIZE.png
press Play
wait 2
wait-idle
drag-hero 3 7
wait-idle
drag-hero 2 7
wait 4
screenshot $OUT/defeat_$SIZE.png
quit
END
  "$BIN" --headless --virtual-time --seed 7 --window "$SIZE" --data-dir "$DATA" --script "$DATA/first.txt" > /dev/null
  "$BIN" --headless --virtual-time --seed 7 --window "$SIZE" --data-dir "$DATA" --script "$DATA/second.txt" > /dev/null
  rm -rf "$DATA"
done
ls "$OUT"
