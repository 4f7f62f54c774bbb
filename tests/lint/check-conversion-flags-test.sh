#!/bin/sh
# The conversion-flags check on small compile databases: a build whose shipped sources all carry
# the warnings passes, and each way of losing them fails with the source named.
# Usage: tests/lint/check-conversion-flags-test.sh path/to/check-conversion-flags.py
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# shellcheck source-path=SCRIPTDIR source=verdict.sh
. "$(dirname "$0")/verdict.sh"
strict="-Wall -Wconversion -Wsign-conversion -Wdouble-promotion -Werror"

# entry FILE FLAGS: one compile command of the database, in the "command" form of make builds.
entry() {
    printf '{"directory": "%s/build", "command": "c++ %s -o x.o -c %s/%s", "file": "%s/%s"}' \
        "$work" "$2" "$work" "$1" "$work" "$1"
}

# expect NAME STATUS NAMED ENTRY...: a database of the entries; the check must exit with STATUS
# and, when it fails, name NAMED.
expect() {
    name=$1 status=$2 named=$3
    shift 3
    database="$work/$name.json"
    {
        echo "["
        first=1
        for line in "$@"; do
            [ "$first" -eq 1 ] || echo ","
            first=0
            echo "$line"
        done
        echo "]"
    } >"$database"
    set +e
    output=$(python3 "$check" "$database" "$work" 2>&1)
    got=$?
    set -e
    verdict "$name" "$status" "$got" "$output" "$named"
}

strict_core=$(entry engine/scene/src/Node.cpp "$strict")
expect all-shipped-sources-strict 0 "" "$strict_core" \
    "$(entry plugins/src/Ads.cpp "$strict")" "$(entry app/main.cpp "$strict")"
expect tests-and-benchmarks-may-mix-types 0 "" "$(entry Classes/Popup.cpp "$strict")" \
    "$(entry tests/game/PopupTest.cpp -Wall)" "$(entry bench/BM_Frame.cpp -Wall)"
expect game-source-without-them 1 "Classes/Popup.cpp: compiled without -Wconversion -Wsign-conversion" \
    "$strict_core" "$(entry Classes/Popup.cpp "-Wall -Wdouble-promotion -Werror")"
expect warning-switched-off-later 1 "app/src/AppHost.cpp: compiled without -Wsign-conversion" \
    "$strict_core" "$(entry app/src/AppHost.cpp "$strict -Wno-sign-conversion")"
expect warnings-not-errors 1 "engine/sdl/src/SdlBackend.cpp: compiled without -Werror" \
    "$strict_core" "$(entry engine/sdl/src/SdlBackend.cpp "$strict -Wno-error")"
expect no-shipped-source 1 "no shipped source" "$(entry tests/engine/NodeTest.cpp "$strict")"

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
