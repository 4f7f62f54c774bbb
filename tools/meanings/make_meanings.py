#!/usr/bin/env python3
"""Builds the glossary of word meanings, Resources/content/meanings_eng.json, from the word list
and Debian's WordNet 3.0 (package wordnet-base).

usage: make_meanings.py [--wordnet DIR] [--words FILE] [--out FILE] [--review FILE]

The glossary maps each category name of the word list to an object mapping each of its entries
(exactly as the word list writes them) to one meaning: the definition of one WordNet sense,
without its example sentences, with a capital first letter. An entry has no meaning when no
sense fits its category. The sense is chosen as category_senses.py says: the first sense, in
WordNet's order, that lies in one of the lexicographer files fitting the category, trying the
category's groups of files in turn (and, where none fits, a word run together as the two words
of a compound); for categories of names (people, characters, brands) only a name WordNet
writes with a capital, and none when WordNet gives it to several; slurs, genera and
definitions that are only examples are never chosen. A reviewed table of exceptions settles
the entries where that rule picks a sense the word list does not mean, or where WordNet holds
the thing under another name (ELVIS as Elvis Presley, APP as application).

The output is the same bytes on every run: categories and entries in the word list's order, a
fixed layout. It prints the coverage of each category; --review writes every choice (sense,
lexicographer file, meaning) as tab-separated lines for checking by hand.
"""

import argparse
import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from category_senses import CATEGORY_SENSES, OVERRIDES  # noqa: E402
from wordnet import PARTS_OF_SPEECH, WordNet  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent.parent
DEFAULT_WORDNET = Path("/usr/share/wordnet")
DEFAULT_WORDS = ROOT / "Resources" / "content" / "veka_tolmik_eng.json"
DEFAULT_OUT = ROOT / "Resources" / "content" / "meanings_eng.json"

# Senses a word game never shows as a word's meaning: slurs and insults.
OFFENSIVE_USAGES = frozenset({"disparagement", "ethnic_slur", "obscenity"})
OFFENSIVE_GLOSS = re.compile(r"ethnic slur|offensive (term|name)s? for|\(disparaging\)|\(derogatory", re.IGNORECASE)
# A word that marks a synset as a taxonomic group ("Pan, genus_Pan"): a genus is not an animal.
TAXON_WORD = re.compile(
    r"(genus|family|subfamily|superfamily|tribe|order|suborder|class|subclass|phylum|division)_[A-Z]")
# Where WordNet files products that a plural may name (Rollerblades, Levi's).
PRODUCT_FILES = frozenset({"noun.artifact", "noun.food"})
# An example sentence starts at a quotation mark after a semicolon or colon (or at the start).
EXAMPLE_START = re.compile(r'(^|[;:])\s*"')


def clean_gloss(gloss):
    """The definition part of a WordNet gloss, for display: example sentences cut off, trailing
    separators dropped, `quotes' straightened, the first letter (also inside a leading "(") in capitals. "" when the
    gloss holds nothing else."""
    match = EXAMPLE_START.search(gloss)
    text = gloss[: match.start()] if match else gloss
    # WordNet quotes a word as `elk'.
    text = text.replace("`", "'").strip().rstrip(";:,").strip()
    for at, character in enumerate(text):
        if character.isalpha():
            return text[:at] + character.upper() + text[at + 1:]
        if character != "(":
            break
    return text


def lemma_forms(entry, articles=False):
    """The ways WordNet may spell a word list entry, most literal first: "POLAR BEAR" as the
    collocation polar_bear, "YO YO" as yo-yo, "LEVIS" as levi's (the word list has no
    punctuation), "TIC TAC TOE" joined; with `articles`, then without a leading "THE" ("THE
    OFFICE" as office), as WordNet keeps no article in front of a word."""
    words = entry.lower().split()
    forms = ["_".join(words)]
    if len(words) > 1:
        forms += ["-".join(words), "".join(words)]
    for at, word in enumerate(words):
        if word.endswith("s") and len(word) > 2:
            possessive = words[:at] + [word[:-1] + "'s"] + words[at + 1:]
            forms.append("_".join(possessive))
    if articles and len(words) > 1 and words[0] == "the":
        forms += lemma_forms(" ".join(words[1:]))
    return _unique(forms)


def compound_forms(entry):
    """A one-word entry split in two as WordNet may write its compound: "BOOMBOX" as boom_box,
    "COWORKER" as co-worker, "OFFLINE" as off-line; each part at least two letters."""
    word = entry.lower()
    if " " in word:
        return []
    forms = []
    for at in range(2, len(word) - 1):
        forms += [f"{word[:at]}_{word[at:]}", f"{word[:at]}-{word[at:]}"]
    return forms


def _unique(items):
    unique = []
    for item in items:
        if item not in unique:
            unique.append(item)
    return unique


def candidate_lemmas(wordnet, entry, inflected=True, articles=False, compound=False):
    """(lemma, part of speech) pairs to look up, in order: the entry's spellings as written
    (lemma_forms), or with `compound` split in two (compound_forms), then, unless `inflected` is
    false, for nouns and verbs with the last word uninflected ("MITTENS" -> mitten, "BINARY
    STARS" -> binary_star, "CORNFLAKES" -> corn_flake)."""
    written = compound_forms(entry) if compound else lemma_forms(entry, articles)
    pairs = [(form, pos) for form in written for _, pos in PARTS_OF_SPEECH]
    for form in written if inflected else ():
        head, _, last = form.rpartition("_")
        for _, pos in PARTS_OF_SPEECH:
            for base in wordnet.base_forms(last, pos):
                lemma = f"{head}_{base}" if head else base
                if (lemma, pos) not in pairs:
                    pairs.append((lemma, pos))
    return pairs


def is_displayable(sense):
    """Whether the sense may be shown at all: it has a definition, is no slur, no taxon."""
    if not clean_gloss(sense.gloss):
        return False
    if OFFENSIVE_USAGES.intersection(sense.usages) or OFFENSIVE_GLOSS.search(sense.gloss):
        return False
    return not any(TAXON_WORD.match(word) for word in sense.words)


def fitting_senses(wordnet, entry, category_senses, files, compound=False):
    """The displayable senses of the entry (with `compound`, of its spellings as a compound) in
    the lexicographer files `files`, in lookup order, each synset once; for a category of names,
    only those whose lemma WordNet writes with a capital, and only as written (the plural of a
    word is no name: JOBS is not Job; an article is part of a name: THE ROCK is not a rock)."""
    names = category_senses.names
    found, offsets = [], set()
    written = set(compound_forms(entry) if compound else lemma_forms(entry, articles=not names))
    lemmas = candidate_lemmas(wordnet, entry, inflected=not names, articles=not names, compound=compound)
    for lemma, pos in lemmas:
        for sense in wordnet.senses(lemma, pos):
            if sense.lexicographer_file not in files or (pos, sense.offset) in offsets:
                continue
            if not is_displayable(sense) or (names and not sense.is_name()):
                continue
            # Nor is a plural the plural of a name, unless of a product (ROLLERBLADES): NES is
            # not Ne (neon), SIMPSONS not Mrs Simpson.
            if lemma not in written and sense.is_name() and sense.lexicographer_file not in PRODUCT_FILES:
                continue
            offsets.add((pos, sense.offset))
            found.append(sense)
    return found


def choose_sense(wordnet, category_senses, entry):
    """The sense whose definition is the entry's meaning in a category, or None: looked up as
    written, group of files by group; where none fits, the same way as a compound, if the
    category takes compounds (a word run together is a last guess, after every spelling)."""
    for compound in (False, True) if category_senses.compounds else (False,):
        for files in category_senses.tiers:
            found = fitting_senses(wordnet, entry, category_senses, files, compound)
            if not found:
                continue
            if category_senses.unique and len(found) > 1:
                return None
            return found[0]
    return None


def sense_by_key(wordnet, key):
    """The sense an override names as "lemma#pos#number"; an error when WordNet has none."""
    lemma, pos, number = key.split("#")
    for sense in wordnet.senses(lemma, pos):
        if sense.number == int(number):
            return sense
    raise KeyError(f"WordNet has no sense {key}")


def build_glossary(wordnet, word_list, category_senses=None, overrides=None):
    """{category: {entry: meaning}} in the word list's order, and {category: {entry: sense}} for
    the review. Categories without a table entry get no meanings; overrides map (category,
    entry) to a sense key, or to None for "no meaning"."""
    category_senses = CATEGORY_SENSES if category_senses is None else category_senses
    overrides = OVERRIDES if overrides is None else overrides
    unused = set(overrides)
    glossary, chosen = {}, {}
    for category, entries in word_list.items():
        meanings, senses = {}, {}
        for entry in entries:
            if (category, entry) in overrides:
                unused.discard((category, entry))
                key = overrides[(category, entry)]
                sense = sense_by_key(wordnet, key) if key else None
            elif category in category_senses:
                sense = choose_sense(wordnet, category_senses[category], entry)
            else:
                sense = None
            if sense is not None:
                meanings[entry] = clean_gloss(sense.gloss)
                senses[entry] = sense
        glossary[category] = meanings
        chosen[category] = senses
    if unused:
        stale = ", ".join(f"{category} {entry}" for category, entry in sorted(unused))
        raise ValueError(f"overrides for entries the word list does not have: {stale}")
    return glossary, chosen


def glossary_text(glossary):
    """The file's bytes: one member a line, indented, in the given order, ASCII with escapes."""
    return json.dumps(glossary, indent=1, ensure_ascii=True) + "\n"


def coverage_lines(word_list, glossary):
    lines = [f"{'category':<12} {'meanings':>8} {'entries':>7} {'share':>6}"]
    total_meanings = total_entries = 0
    for category, entries in word_list.items():
        count = len(glossary.get(category, {}))
        total_meanings += count
        total_entries += len(entries)
        lines.append(f"{category:<12} {count:>8} {len(entries):>7} {100 * count / len(entries):>5.1f}%")
    lines.append(f"{'all':<12} {total_meanings:>8} {total_entries:>7} {100 * total_meanings / total_entries:>5.1f}%")
    return lines


def review_lines(word_list, chosen):
    lines = []
    for category, entries in word_list.items():
        for entry in entries:
            sense = chosen[category].get(entry)
            chosen_fields = ["-", "-", "-"] if sense is None else [
                sense.key, sense.lexicographer_file, clean_gloss(sense.gloss)]
            lines.append("\t".join([category, entry] + chosen_fields))
    return lines


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--wordnet", type=Path, default=DEFAULT_WORDNET, help="WordNet's database folder")
    parser.add_argument("--words", type=Path, default=DEFAULT_WORDS, help="the word list")
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT, help="the glossary to write")
    parser.add_argument("--review", type=Path, help="also write every choice here, tab-separated")
    args = parser.parse_args(argv)

    if not (args.wordnet / "index.noun").is_file():
        print(f"make_meanings: no WordNet database in {args.wordnet} (Debian package wordnet-base)", file=sys.stderr)
        return 1
    word_list = json.loads(args.words.read_text(encoding="utf-8"))
    try:
        glossary, chosen = build_glossary(WordNet(args.wordnet), word_list)
    except (KeyError, ValueError) as error:
        print(f"make_meanings: {error.args[0]}", file=sys.stderr)
        return 1
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_text(glossary_text(glossary), encoding="ascii")
    if args.review:
        args.review.parent.mkdir(parents=True, exist_ok=True)
        args.review.write_text("\n".join(review_lines(word_list, chosen)) + "\n", encoding="utf-8")
    print("\n".join(coverage_lines(word_list, glossary)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
