#!/usr/bin/env python3
"""Checks that the build compiles every shipped source (engine, plugins, Classes, app) with the
conversion warnings as errors, so no new library or executable slips out of them.

Usage: tools/lint/check-conversion-flags.py COMPILE_COMMANDS_JSON SOURCE_ROOT
Prints each shipped source compiled without them, then the count checked; exits 1 if any lacks
them or the build has no shipped source at all.
"""
import json
import shlex
import sys
from pathlib import Path

SHIPPED = ("engine", "plugins", "Classes", "app")
REQUIRED = ("-Wconversion", "-Wsign-conversion", "-Wdouble-promotion", "-Werror")


def arguments(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def in_effect(flag, args):
    """Whether the last of -Wx and -Wno-x on the command line is -Wx."""
    negated = "-Wno-" + flag[len("-W"):]
    for arg in reversed(args):
        if arg == flag:
            return True
        if arg == negated:
            return False
    return False


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    database, root = Path(sys.argv[1]), Path(sys.argv[2]).resolve()
    checked = 0
    lacking = []
    for entry in json.loads(database.read_text()):
        source = Path(entry["directory"], entry["file"]).resolve()
        if not source.is_relative_to(root):
            continue
        relative = source.relative_to(root)
        if relative.parts[0] not in SHIPPED:
            continue
        checked += 1
        args = arguments(entry)
        missing = [flag for flag in REQUIRED if not in_effect(flag, args)]
        if missing:
            lacking.append(f"{relative}: compiled without {' '.join(missing)}")
    if checked == 0:
        print(f"no shipped source in {database}")
        return 1
    for line in sorted(lacking):
        print(line)
    print(f"{checked - len(lacking)} of {checked} shipped sources compiled with {' '.join(REQUIRED)}")
    return 1 if lacking else 0


if __name__ == "__main__":
    sys.exit(main())
