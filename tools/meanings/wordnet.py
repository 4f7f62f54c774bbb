"""Reads the WordNet 3.0 database files (index.POS, data.POS, POS.exc) as Debian's wordnet-base
installs them under /usr/share/wordnet.

Only what the glossary needs: for a lemma, its senses in WordNet's order (most frequent first),
each with its part of speech, sense number, lexicographer file, the synset's words as WordNet
writes them (case kept, collocations joined by underscores) and its gloss. Files that are
missing read as empty, so a small fixture of a few lines stands in for the database in tests.
"""

from dataclasses import dataclass
from pathlib import Path

# WordNet 3.0's lexicographer files, by the two-digit number each data line carries
# (lexnames(5WN)). The number is part of the database format, so the list is fixed.
LEXICOGRAPHER_FILES = (
    "adj.all", "adj.pert", "adv.all", "noun.Tops", "noun.act", "noun.animal", "noun.artifact",
    "noun.attribute", "noun.body", "noun.cognition", "noun.communication", "noun.event",
    "noun.feeling", "noun.food", "noun.group", "noun.location", "noun.motive", "noun.object",
    "noun.person", "noun.phenomenon", "noun.plant", "noun.possession", "noun.process",
    "noun.quantity", "noun.relation", "noun.shape", "noun.state", "noun.substance", "noun.time",
    "verb.body", "verb.change", "verb.cognition", "verb.communication", "verb.competition",
    "verb.consumption", "verb.contact", "verb.creation", "verb.emotion", "verb.motion",
    "verb.perception", "verb.possession", "verb.social", "verb.stative", "verb.weather", "adj.ppl",
)

# File suffix and the sense-key letter of each part of speech, in the order senses are tried.
PARTS_OF_SPEECH = (("noun", "n"), ("verb", "v"), ("adj", "a"), ("adv", "r"))

# Inflection endings and what replaces them (WordNet's morphy rules, nouns and verbs).
_DETACHMENTS = {
    "n": (("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"), ("men", "man"),
          ("ies", "y"), ("s", "")),
    "v": (("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""), ("ing", "e"), ("ing", ""),
          ("s", "")),
}


@dataclass(frozen=True)
class Sense:
    """One sense of a lemma: the lemma's `number`th sense of part of speech `pos` ("n", "v", "a",
    "r"), in the synset that `offset` names."""

    lemma: str
    pos: str
    number: int
    offset: str
    lexicographer_file: str
    words: tuple
    gloss: str
    # The usage domains WordNet files the synset under, by their first word: "trade_name",
    # "colloquialism", "ethnic_slur".
    usages: tuple = ()

    @property
    def key(self):
        """WordNet's usual way to name a sense: "lemma#pos#number", as in "arcade#n#3"."""
        return f"{self.lemma}#{self.pos}#{self.number}"

    def written_form(self):
        """The lemma as this synset writes it (case kept), or the lemma itself."""
        for word in self.words:
            if word.lower() == self.lemma:
                return word
        return self.lemma

    def is_name(self):
        """Whether WordNet writes the lemma with a capital here: a proper name, not a common word."""
        return any(character.isupper() for character in self.written_form())


def _strip_adjective_marker(word):
    # Adjectives may carry a syntactic marker: "galore(ip)", "outback(a)".
    return word.split("(", 1)[0]


# The pointer symbol of "member of this usage domain".
_USAGE_DOMAIN = ";u"


def _parse_data_line(line):
    """offset, lexicographer file, words, the offsets of its usage domains, gloss."""
    head, _, gloss = line.partition("|")
    fields = head.split()
    count = int(fields[3], 16)
    words = tuple(_strip_adjective_marker(fields[4 + 2 * i]) for i in range(count))
    at = 4 + 2 * count
    pointers = int(fields[at])
    usages = []
    for i in range(pointers):
        symbol, target = fields[at + 1 + 4 * i], fields[at + 2 + 4 * i]
        if symbol == _USAGE_DOMAIN:
            usages.append(target)
    return fields[0], LEXICOGRAPHER_FILES[int(fields[1])], words, tuple(usages), gloss.strip()


def _database_lines(path):
    # The licence header lines start with two spaces; every other line is one record.
    if not path.is_file():
        return
    with path.open(encoding="utf-8") as lines:
        for line in lines:
            if line.strip() and not line.startswith(" "):
                yield line.rstrip("\n")


class WordNet:
    """The database under one folder, read once."""

    def __init__(self, folder):
        folder = Path(folder)
        self._senses = {}
        self._exceptions = {}
        synsets = {}
        for suffix, pos in PARTS_OF_SPEECH:
            for line in _database_lines(folder / f"data.{suffix}"):
                offset, *rest = _parse_data_line(line)
                synsets[(pos, offset)] = rest
        # Usage domains are nouns ("trade name"); their names are their first words.
        domain_names = {offset: rest[1][0] for (pos, offset), rest in synsets.items() if pos == "n"}
        for suffix, pos in PARTS_OF_SPEECH:
            for line in _database_lines(folder / f"index.{suffix}"):
                fields = line.split()
                lemma, count = fields[0], int(fields[2])
                senses = []
                for number, offset in enumerate(fields[len(fields) - count:], start=1):
                    if (pos, offset) not in synsets:
                        continue
                    lexicographer_file, words, usages, gloss = synsets[(pos, offset)]
                    usages = tuple(domain_names.get(target, target) for target in usages)
                    senses.append(Sense(lemma, pos, number, offset, lexicographer_file, words, gloss, usages))
                self._senses[(pos, lemma)] = tuple(senses)
            for line in _database_lines(folder / f"{suffix}.exc"):
                inflected, *bases = line.split()
                self._exceptions[(pos, inflected)] = tuple(bases)

    def senses(self, lemma, pos):
        """The senses of `lemma` (lower case, underscores between words) as part of speech `pos`,
        in WordNet's order; none when WordNet does not hold it."""
        return self._senses.get((pos, lemma), ())

    def has_lemma(self, lemma, pos):
        return (pos, lemma) in self._senses

    def base_forms(self, word, pos):
        """The uninflected forms WordNet holds for an inflected `word` ("mittens" -> "mitten"),
        from its exception lists first, then its detachment rules; none for adjectives and
        adverbs, which the glossary takes only as written."""
        forms = list(self._exceptions.get((pos, word), ()))
        for ending, replacement in _DETACHMENTS.get(pos, ()):
            if word.endswith(ending) and len(word) > len(ending):
                forms.append(word[: len(word) - len(ending)] + replacement)
        seen = []
        for form in forms:
            if form != word and form not in seen and self.has_lemma(form, pos):
                seen.append(form)
        return seen
