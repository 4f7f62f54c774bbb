#!/bin/sh
# Screenshots of the menus at 540 x 960: the title (mid-animation and complete), the settings
# and shop popups, the launch ad and banner, the categories, the grid sizes, and the result
# screen with a short, a long and the final text, and an in-game ad after it.
# Usage: tests/e2e/scripts/menus-shots.sh [path/to/veka-tolmik] [output folder]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
app=${1:-$root/build/release/app/veka-tolmik}
out=${2:-$root/build/menus-shots}
mkdir -p "$out/menus-shots" "$out/result-shots"
cd "$out"
run() {
    "$app" --headless --assets "$root/Resources" --seed 7 "$@"
}
rm -f menus.db
run --settings menus.db --script "$here/menus-shots.txt"

while read -r name number mode cells; do
    rm -f "result-$name.db"
    printf 'set level-number int %s\nset level-mode string %s\nset gridsize int %s\n' "$number" "$mode" "$cells" |
        run --settings "result-$name.db" --script -
    printf 'ads ingame ready\n' | cat - "$here/result-shots.txt" | sed "s#result-shots/result-#result-shots/$name-#" |
        run --settings "result-$name.db" --start result --script -
done <<EOF
grid10 1 Grid-10 11
celebrities 3 Grid-12 13
finished 24 Grid-12 13
EOF
echo "pictures in $out"
