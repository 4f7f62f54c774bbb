#!/usr/bin/env python3
"""Checks the word list and prints, per category, how many entries it has of each length.

Usage: tools/check_word_list.py [path/to/veka_tolmik_eng.json]

Lengths are counted in bytes as stored, spaces included, as the reader files them. Exits with
status 1 when a rule is broken: a category missing, extra or out of order, an entry that is not
A to Z with single inner spaces, a duplicate (also after spaces are removed, since the grid
shows the joined form), an entry spelled inside another of its category (forwards or backwards,
so a drag finds it in the other's place), an entry that is the plural of another, an entry longer
than the largest grid, too few entries, or too few entries of some length (COUNTRIES has only USA
and UAE of length 3: no other country has a three-letter name).
"""
import json
import re
import sys
from collections import Counter
from pathlib import Path

CATEGORIES = [
    "ANIMALS", "COUNTRIES", "CELEBRITIES", "CHARACTERS", "MOVIES", "SONGS", "BRANDS", "SCIENCE",
    "SPORTS", "ART", "SOCIAL", "80S", "90S", "AMERICA", "ASTRONOMY", "FASHION", "FOOD", "GAMES",
    "SCHOOL", "SUMMER", "TECHNOLOGY", "TV SHOWS", "UNDERWATER", "WINTER",
]
MIN_ENTRIES = 80
MIN_PER_LENGTH = 5
# Lengths whose floor is lower in one category, and why: see the docstring.
MIN_PER_LENGTH_IN = {("COUNTRIES", 3): 2}
SHORTEST, LONGEST = 3, 12
ENTRY_PATTERN = re.compile(r"[A-Z]+( [A-Z]+)*")

DEFAULT_PATH = Path(__file__).resolve().parent.parent / "Resources" / "content" / "veka_tolmik_eng.json"


def problems_of(category, entries):
    problems = []
    if not isinstance(entries, list):
        return [f"{category}: value is not an array"]
    seen = {}
    for entry in entries:
        if not isinstance(entry, str):
            problems.append(f"{category}: {entry!r} is not a string")
            continue
        if not ENTRY_PATTERN.fullmatch(entry):
            problems.append(f"{category}: {entry!r} is not A to Z with single inner spaces")
        if len(entry) > LONGEST:
            problems.append(f"{category}: {entry!r} is longer than {LONGEST} and can never be placed")
        joined = entry.replace(" ", "")
        if joined in seen:
            problems.append(f"{category}: {entry!r} repeats {seen[joined]!r}")
        else:
            seen[joined] = entry
    strings = [entry for entry in entries if isinstance(entry, str)]
    problems += hidden_entries(category, strings)
    if len(strings) < MIN_ENTRIES:
        problems.append(f"{category}: {len(strings)} entries, fewer than {MIN_ENTRIES}")
    counts = Counter(len(entry) for entry in strings)
    for length in range(SHORTEST, LONGEST + 1):
        floor = MIN_PER_LENGTH_IN.get((category, length), MIN_PER_LENGTH)
        if counts[length] < floor:
            problems.append(f"{category}: {counts[length]} entries of length {length}, fewer than {floor}")
    return problems


def hidden_entries(category, entries):
    """Entries a drag would find inside another entry, and plurals of another entry."""
    problems = []
    joined = {entry.replace(" ", ""): entry for entry in entries}
    for letters, entry in joined.items():
        for other_letters, other in joined.items():
            if other_letters == letters:
                continue
            if letters in other_letters:
                problems.append(f"{category}: {entry!r} is spelled inside {other!r}")
            elif letters[::-1] in other_letters:
                problems.append(f"{category}: {entry!r} is spelled backwards inside {other!r}")
        plurals = [letters + "S", letters + "ES"] + ([letters[:-1] + "IES"] if letters.endswith("Y") else [])
        problems += [f"{category}: {joined[plural]!r} is the plural of {entry!r}" for plural in plurals if plural in joined]
    return problems


def main():
    path = Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_PATH
    # Keep every member, so a category written twice shows up instead of silently winning.
    members = json.loads(path.read_text(encoding="ascii"), object_pairs_hook=list)
    problems = []
    names = [name for name, _ in members]
    if names != CATEGORIES:
        problems.append(f"categories are {names}, expected {CATEGORIES}")

    lengths = range(SHORTEST, LONGEST + 1)
    print(f"{'category':<12}" + "".join(f"{length:>4}" for length in lengths) + "  total")
    for name, entries in members:
        problems += problems_of(name, entries)
        if isinstance(entries, list):
            counts = Counter(len(entry) for entry in entries if isinstance(entry, str))
            print(f"{name:<12}" + "".join(f"{counts[length]:>4}" for length in lengths) + f"  {len(entries):>5}")

    for problem in problems:
        print("PROBLEM:", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
