#!/bin/sh
# Keeps SDL behind the engine's SDL layer. Only engine/sdl/src (its sources, internal headers and
# platform variants) may name SDL's API; the SDL layer's public headers (engine/sdl/include) name
# no SDL type either. The other engine modules and the game, which must run on any platform,
# neither include the SDL layer's headers nor mention SDL at all.
# Usage: tools/lint/check-sdl-boundary.sh [SOURCE_ROOT]   (default: this repository)
# Prints each offending line as FILE:LINE: TEXT under the rule it breaks; exits 1 if there is any.
set -eu
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"

# sources SKIP FOLDER...: the C and C++ files under the folders, one a line, without those under
# the folder SKIP.
sources() {
    skip=$1
    shift
    for folder in "$@"; do
        [ -d "$folder" ] || continue
        find "$folder" -path "$skip" -prune -o -type f \
            \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.cc' -o -name '*.inl' \) -print
    done | sort
}

failed=0
# check RULE PATTERN SKIP FOLDER...: reports the lines of those folders' sources (without SKIP's)
# that match PATTERN.
check() {
    rule=$1
    pattern=$2
    shift 2
    found=$(sources "$@" | while read -r file; do grep -HnE -- "$pattern" "$file" || true; done)
    if [ -n "$found" ]; then
        printf '%s\n%s\n' "$rule" "$found"
        failed=1
    fi
}

check "SDL's API outside engine/sdl/src (native names, SDL headers):" \
    '(^|[^A-Za-z0-9_])(SDL|TTF|Mix|IMG)_[A-Za-z0-9_]*|#[[:space:]]*include[[:space:]]*[<"](SDL|SDL2/)' \
    engine/sdl/src engine Classes plugins
check "the SDL layer's headers included by the other engine modules or the game:" \
    '#[[:space:]]*include[[:space:]]*[<"]engine/sdl/' \
    engine/sdl engine Classes plugins
check "SDL named in the other engine modules or the game, which know no platform:" \
    '(^|[^A-Za-z0-9_])(SDL|Sdl[A-Z][A-Za-z0-9_]*)([^A-Za-z0-9_]|$)' \
    engine/sdl engine Classes plugins
exit "$failed"
