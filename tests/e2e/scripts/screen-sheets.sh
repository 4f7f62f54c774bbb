#!/bin/sh
# The sheets of docs/screens, made again from the game as it is: every screen in the dark theme
# and with high contrast at 540 x 960, and the puzzle of the day's screens and the statistics at
# three frame shapes. Needs ImageMagick (montage, convert).
# Usage: tests/e2e/scripts/screen-sheets.sh [path/to/veka-tolmik] [output folder]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
app=${1:-$root/build/release/app/veka-tolmik}
out=${2:-$root/docs/screens}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# The options page, which the frame-size shots leave out: SIZE OUTPUT [SETUP], the setup run on
# the fresh store first, as the game would find it at its start.
options_page() {
    printf '%b' "${3:-}" | "$app" --headless --assets "$root/Resources" --settings "$work/options.db" --script - \
        >/dev/null 2>&1
    printf 'ads launch never\nwait 2.5\npress Settings\nframes 2\npress options\nframes 2\nshot %s\n' "$2" |
        "$app" --headless --frame-size "$1" --assets "$root/Resources" --settings "$work/options.db" --script - \
            >/dev/null 2>&1
    rm -f "$work/options.db"
}

for option in dark-theme high-contrast; do
    setup="set option-$option bool true\n"
    VT_SHOT_SETUP=$setup "$here/frame-size-shots.sh" "$app" "$work/$option" 540x960 >/dev/null 2>&1
    VT_SHOT_SETUP=$setup "$here/game-shots.sh" "$app" "$work/$option" >/dev/null 2>&1
    options_page 540x960 "$work/$option/options.png" "$setup"
    shots=$work/$option/540x960
    game=$work/$option/game-shots
    montage "$shots/title.png" "$shots/title-settings.png" "$work/$option/options.png" "$shots/title-shop.png" \
        "$shots/ad-card.png" "$shots/category-star.png" "$shots/level.png" "$game/5x5-drag.png" \
        "$game/5x5-found.png" "$game/5x5-hint.png" "$game/12x12-found.png" "$game/5x5-shop.png" \
        "$game/5x5-video.png" "$shots/result-grid10-upper-largest.png" "$shots/result-finished-trophy-largest.png" \
        "$shots/calendar.png" "$shots/daily-result.png" "$shots/stats.png" \
        -tile 6x3 -geometry 216x384+4+4 "$work/$option.png"
    convert "$work/$option.png" -quality 85 "$out/$option.jpg"
done

"$here/frame-size-shots.sh" "$app" "$work/daily" 360x640 1080x2400 960x540 >/dev/null 2>&1
cd "$work/daily"
upright=""
for size in 360x640 1080x2400; do
    for screen in title calendar daily-result stats stats-end; do
        upright="$upright $size/$screen.png"
    done
done
# shellcheck disable=SC2086 # one word a picture
montage -font DejaVu-Sans -label '%d %t' -pointsize 12 $upright -tile 5x2 -geometry 240x427+4+4 "$work/upright.png"
montage -font DejaVu-Sans -label '%d %t' -pointsize 12 960x540/title.png 960x540/calendar.png \
    960x540/daily-result.png 960x540/stats.png 960x540/stats-end.png -tile 5x1 -geometry 400x225+4+4 "$work/side.png"
convert "$work/upright.png" "$work/side.png" -gravity center -background white -append -quality 85 \
    "$out/daily-and-statistics.jpg"
echo "sheets in $out"
