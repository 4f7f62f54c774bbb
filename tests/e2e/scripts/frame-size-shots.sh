#!/bin/sh
# Screenshots of every screen at every phone, tablet and window shape the game must fit: the
# title (settled, with each popup, and with the settings popup opened while the title still
# builds), the launch ad card, the categories, the grid sizes, the calendar of the puzzle of the
# day, a finished daily's result, the statistics, a 5 x 5 and a 12 x 12 puzzle with
# long word lists and coin balances of 0 to 99999, and the result screen with its texts and its
# trophy at their largest. One folder per frame size, and with ImageMagick's montage one sheet
# per shot that puts every frame size side by side.
# Usage: tests/e2e/scripts/frame-size-shots.sh [path/to/veka-tolmik] [output folder] [WxH ...]
# VT_SHOT_SETUP, driver lines run on every fresh store first, takes the shots with an option on:
#   VT_SHOT_SETUP='set option-dark-theme bool true\n' tests/e2e/scripts/frame-size-shots.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
app=${1:-$root/build/release/app/veka-tolmik}
out=${2:-$root/build/frame-size-shots}
if [ $# -gt 2 ]; then
    shift 2
else
    set --
fi
sizes=${*:-360x640 540x960 1080x1920 540x1170 1080x2400 720x960 768x1024 1536x2048 960x540 1280x720}
mkdir -p "$out"
cd "$out"

# The visible area of the 480 x 320 design fitted without borders: "W H OX OY" in points.
visible() {
    echo "$1" | awk -Fx '{ s = $1 / 480; if ($2 / 320 > s) s = $2 / 320;
        w = $1 / s; h = $2 / s; printf "%g %g %g %g\n", w, h, (480 - w) / 2, (320 - h) / 2 }'
}

# shoot SIZE NAME START SETUP SCRIPT [SEED]: a fresh store prepared by SETUP (driver lines),
# then SCRIPT run from the START screen; SCRIPT's shots go to SIZE/NAME*.png.
shoot() {
    db="$1/$2.db"
    rm -f "$db"
    printf '%b%b' "${VT_SHOT_SETUP:-}" "$4" | "$app" --headless --frame-size "$1" --assets "$root/Resources" --settings "$db" --script - \
        >/dev/null 2>"$1/$2.log"
    printf '%b' "$5" | "$app" --headless --frame-size "$1" --assets "$root/Resources" --settings "$db" \
        --seed "${6:-7}" --today "$today" --start "$3" --script - >/dev/null 2>>"$1/$2.log"
    rm -f "$db"
}

# The date the shots go by: the calendar then shows 20 days.
today=2027-01-20

# Dailies finished on the day (a streak of three up to yesterday), one caught up, one begun, and
# today's finished with twenty words, two of them after a hint.
daily_setup() {
    for day in 03 17 18 19 20; do
        printf 'set Daily-2027-01-%s-is-complete bool true\nset Daily-2027-01-%s-on-the-day bool true\n' $day $day
    done
    printf 'set Daily-2027-01-05-is-complete bool true\nset Daily-2027-01-08-grid string [["A"]]\n'
    printf 'set Stats-daily-streak int 4\nset Stats-daily-best-streak int 6\nset Stats-daily-last-kept string %s\n' "$today"
    printf 'set daily-date string %s\nset Daily-%s-seconds int 201\nset Daily-%s-hints int 3\n' "$today" "$today" "$today"
    printf 'set Daily-%s-hinted_words string ["W3","W11"]\nset Daily-%s-found_word_vector string [' "$today" "$today"
    for i in $(seq 0 19); do
        [ "$i" -gt 0 ] && printf ','
        printf '{"word":"W%s","x":0,"y":0,"dir":"up"}' "$i"
    done
    printf ']\n'
}

stats_setup() {
    printf 'set Stats-puzzles-played int 148\nset Stats-puzzles-finished int 121\nset Stats-words-found int 1533\n'
    printf 'set Stats-hints-used int 37\nset Stats-daily-streak int 4\nset Stats-daily-best-streak int 11\n'
    printf 'set Stats-daily-last-kept string %s\n' "$today"
    for cells in 5 6 7 8 9 10 11 12; do
        printf 'set Stats-Grid-%s-finished int %s\nset Stats-Grid-%s-best-seconds int %s\n' \
            "$cells" $((cells * 2)) "$cells" $((cells * 9))
        printf 'set Stats-Grid-%s-total-seconds int %s\n' "$cells" $((cells * 2 * cells * 14))
    done
    for category in 1 2 3 7; do
        for cells in 5 6 7 8 9; do
            [ "$cells" -le $((category + 5)) ] && printf 'set Level-%s-Grid-%s-is-complete bool true\n' "$category" "$cells"
        done
    done
}

game_setup() { # CATEGORY NUMBER CELLS COINS
    printf 'set level-category string %s\nset level-number int %s\nset level-mode string Grid-%s\n' "$1" "$2" "$3"
    printf 'set gridsize int %s\nset current-level-time int 0\nset current-level-max-time int 4\n' $(($3 + 1))
    printf 'set total-coins int %s\n' "$4"
}

shoot_size() {
    size=$1
    mkdir -p "$size"
    read -r w h ox oy <<EOF
$(visible "$size")
EOF
    mid=$(awk "BEGIN { print $ox + $w / 2 }")
    small_y=$(awk "BEGIN { print $oy + 0.2 * $h }")
    play_y=$(awk "BEGIN { print $oy + 0.3 * $h }")
    settings_x=$(awk "BEGIN { print $mid - 50 }")
    shop_x=$(awk "BEGIN { print $mid + 50 }")

    shoot "$size" title title '' "wait 2.5\nshot $size/title.png\n"
    shoot "$size" settings title '' \
        "wait 2.5\ntap $settings_x $small_y\nframes 2\nshot $size/title-settings.png\n"
    shoot "$size" shop title '' "wait 2.5\ntap $shop_x $small_y\nframes 2\nshot $size/title-shop.png\n"
    # Opened before the second title row arrives.
    shoot "$size" settings-early title '' \
        "frames 2\ntap $settings_x $small_y\nwait 2.5\nshot $size/title-settings-early.png\n"
    # The launch ad has loaded after 1.5 s and covers the categories.
    shoot "$size" ad title '' "wait 2\ntap $mid $play_y\nframes 2\nshot $size/ad-card.png\n"
    shoot "$size" category category '' "wait 0.8\nshot $size/category.png\n"
    # A category with its star.
    shoot "$size" category-star category 'set Level-2-unlocked bool true\n' "wait 0.8\nshot $size/category-star.png\n"
    shoot "$size" level level 'set level-number int 3\n' "wait 0.8\nshot $size/level.png\n"

    # Five lines of words at 540 x 960 (GAMES, seed 2; no seed gives more); two for the 5 x 5 (seed 4).
    for coins in 0 100 1000 99999; do
        shoot "$size" "game-12x12-$coins" game "$(game_setup GAMES 18 12 $coins)" \
            "wait 1.1\nshot $size/game-12x12-coins-$coins.png\n" 2
    done
    shoot "$size" game-5x5 game "$(game_setup GAMES 18 5 100)" "wait 1.1\nshot $size/game-5x5.png\n" 4

    shoot "$size" calendar calendar "$(daily_setup)" "wait 0.8\nshot $size/calendar.png\n"
    shoot "$size" daily-result daily-result "$(daily_setup)" "wait 0.8\nshot $size/daily-result.png\n"
    shoot "$size" stats stats "$(stats_setup)" "wait 0.8\nshot $size/stats.png\n"
    # The statistics scrolled to their end, the categories.
    shoot "$size" stats-end stats "$(stats_setup)" \
        "wait 0.5\ndrag $mid $(awk "BEGIN { print $oy + 0.2 * $h }") $mid $(awk "BEGIN { print $oy + 0.65 * $h }") 4\nwait 2\nshot $size/stats-end.png\n"

    # name level-number level-mode gridsize: a short, a long and the final lower text.
    while read -r name number mode cells; do
        shoot "$size" "result-$name" result \
            "set level-number int $number\nset level-mode string $mode\nset gridsize int $cells\n" \
            "frames 2\nwait 0.98\nshot $size/result-$name-upper-largest.png\nwait 1.22\nshot $size/result-$name-trophy-largest.png\nwait 1.2\nshot $size/result-$name-lower-largest.png\n"
    done <<EOF
grid10 1 Grid-10 11
celebrities 3 Grid-12 13
finished 24 Grid-12 13
EOF
    rm -f "$size"/*.log
}

# Five frame sizes at a time.
running=0
for size in $sizes; do
    shoot_size "$size" &
    running=$((running + 1))
    if [ "$running" -ge 5 ]; then
        wait
        running=0
    fi
done
wait

if command -v montage >/dev/null 2>&1; then
    mkdir -p sheets
    first=$(echo "$sizes" | awk '{ print $1 }')
    for shot in "$first"/*.png; do
        name=$(basename "$shot")
        set --
        for size in $sizes; do
            if [ -f "$size/$name" ]; then
                set -- "$@" "$size/$name"
            fi
        done
        # Each frame fitted into the same square, labelled with its size.
        montage -font "$root/Resources/fonts/sans-regular.ttf" -label '%d' "$@" -tile 5x -geometry 420x420+4+4 -background '#777' "sheets/$name"
    done
fi
echo "pictures in $out"
