#!/bin/sh
# Screenshots of the game screen at 540 x 960: a fresh 5 x 5 and 12 x 12 puzzle, a drag in
# progress, found words, a hint tile, the shop popup and the video overlay.
# Usage: tests/e2e/scripts/game-shots.sh [path/to/veka-tolmik] [output folder]
# VT_SHOT_SETUP, driver lines run on each fresh store first, takes the shots with an option on.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
app=${1:-$root/build/release/app/veka-tolmik}
out=${2:-$root/build/game-shots}
mkdir -p "$out/game-shots"
cd "$out"
for size in 5x5 12x12; do
    rm -f "settings-$size.db"
    printf '%b' "${VT_SHOT_SETUP:-}" | cat - "$here/game-setup-$size.txt" |
        "$app" --headless --assets "$root/Resources" --settings "settings-$size.db" --script -
    "$app" --headless --assets "$root/Resources" --settings "settings-$size.db" --seed 7 --start game \
        --script "$here/game-$size-shots.txt"
done
echo "pictures in $out/game-shots"
