#!/usr/bin/env bash
# Regenerates the game's pictures, sounds and glossary from their sources in tools/ (run by
# ./dev assets).
#   tools/make-assets.sh            pictures, sounds and the glossary into Resources/ (and the web
#                                   page's icons into web/page/icons/), contact sheet and screen
#                                   mock-ups into build/
#   tools/make-assets.sh pictures   only the pictures (and the sheets)
#   tools/make-assets.sh sounds     only the sounds
#   tools/make-assets.sh meanings   only the glossary of word meanings (from WordNet)
# Needs sox, libsox-fmt-all, python3-cairo, imagemagick and wordnet-base (./dev assets installs
# them). The outputs are the same bytes on every run with the same tool versions.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
resources=$root/Resources
build=$root/build
python=${PYTHON:-/usr/bin/python3}
# Keep the source tree free of byte-code caches.
export PYTHONDONTWRITEBYTECODE=1
what=${1:-all}

case "$what" in
all | pictures | sounds | meanings) ;;
*)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac

if [ "$what" != meanings ] && ! "$python" -c 'import cairo' 2>/dev/null; then
    echo "make-assets: $python cannot import cairo (Debian package python3-cairo); set PYTHON" >&2
    exit 1
fi

contact_sheet() {
    local sheet=$build/contact-sheet.png
    local boards=$build/contact-sheet-tiles
    local names files=()
    mapfile -t names < <("$python" "$root/tools/art/render.py" --list)
    for name in "${names[@]}"; do files+=("$resources/$name"); done
    rm -rf "$boards"
    "$python" "$root/tools/art/checker.py" "$boards" "${files[@]}"
    files=()
    for name in "${names[@]}"; do files+=("$boards/$name"); done
    # Each picture on a checkerboard, so transparency shows, with its name and pixel size.
    montage -define png:exclude-chunks=date,time -background '#34384f' -fill '#f4f4f8' \
        -font DejaVu-Sans -pointsize 13 -label '%f\n%w x %h' -geometry '230x230>+12+10' -tile 6x \
        -title 'Veka Tolmik: pictures' "${files[@]}" "$sheet"
    rm -rf "$boards"
    echo "make-assets: contact sheet $sheet"
    "$python" "$root/tools/art/mockup.py" "$resources" "$build/screen-mockups.png"
    echo "make-assets: screen mock-ups $build/screen-mockups.png"
}

mkdir -p "$resources" "$build"
if [ "$what" = meanings ] || [ "$what" = all ]; then
    # The choices, one a line, for checking by hand after a change of the word list or the table.
    echo "make-assets: the glossary of word meanings (its choices: build/meanings-review.tsv)"
    "$python" "$root/tools/meanings/make_meanings.py" --review "$build/meanings-review.tsv"
    [ "$what" = meanings ] && exit 0
fi
if [ "$what" != sounds ]; then
    echo "make-assets: pictures"
    "$python" "$root/tools/art/render.py" "$resources"
    echo "make-assets: the web page's icons"
    "$python" "$root/tools/art/webicons.py" "$root/web/page/icons"
    # A palette of 256 colours, undithered: a quarter of the bytes, which a phone's first visit
    # waits for; the gradient's steps do not show at a launcher's size.
    for icon in "$root"/web/page/icons/*.png; do
        convert "$icon" -strip +dither -colors 256 -define png:exclude-chunk=date,time \
            -define png:compression-level=9 "$icon"
    done
    contact_sheet
fi
if [ "$what" != pictures ]; then
    echo "make-assets: sounds"
    PYTHON=$python "$root/tools/sounds/make-sounds.sh" "$resources"
fi
total=$(cat "$resources"/*.png "$resources"/*.mp3 "$resources"/*.ogg "$resources"/*.wav 2>/dev/null | wc -c)
echo "make-assets: pictures and sounds take $((total / 1024)) KiB"
