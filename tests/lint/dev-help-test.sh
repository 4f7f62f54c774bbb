#!/bin/sh
# ./dev help is written out by hand, so this holds it to the script: it names every command that
# dev carries out and no other, it exits 0, and an unknown command exits 2 with the help.
# Usage: tests/lint/dev-help-test.sh path/to/dev
set -eu
dev=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# The labels of dev's command case (the help's own aside), one a line; the pattern names dev's
# own $cmd, which is no variable here.
# shellcheck disable=SC2016
sed -n '/^case "\$cmd" in$/,/^esac$/p' "$dev" | sed -n 's/^\([a-z][a-z-]*\))$/\1/p' | sort -u >"$work/handled"
"$dev" help >"$work/help"
sed -n 's|^  \./dev \([a-z][a-z-]*\).*|\1|p' "$work/help" | grep -vx help | sort -u >"$work/listed"
if ! cmp -s "$work/handled" "$work/listed"; then
    echo "FAIL ./dev help and the commands dev carries out differ (< carried out, > in the help):"
    diff "$work/handled" "$work/listed" | grep '^[<>]' || true
    failed=1
fi
[ -s "$work/handled" ] || { echo "FAIL no command found in $dev"; failed=1; }

set +e
"$dev" no-such-command >"$work/out" 2>"$work/err"
status=$?
set -e
if [ "$status" -ne 2 ] || ! grep -qF "./dev check" "$work/err"; then
    echo "FAIL ./dev no-such-command: exit $status, wanted 2 with the help on standard error"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "ok   ./dev help lists $(wc -l <"$work/listed") commands"
exit "$failed"
