# shellcheck shell=sh
# What the lint checks' tests share; sourced, with `failures` set to 0 by the sourcing script.
# verdict NAME STATUS GOT OUTPUT NAMED: the check exited with GOT and printed OUTPUT; it passes
# when GOT is STATUS and, for a failing STATUS, OUTPUT names NAMED.
verdict() {
    if [ "$3" -ne "$2" ]; then
        echo "FAIL $1: exit $3, wanted $2"
        echo "$4"
        failures=$((failures + 1))
    elif [ "$2" -ne 0 ] && ! printf '%s\n' "$4" | grep -qF "$5"; then
        echo "FAIL $1: $5 not named"
        echo "$4"
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}
