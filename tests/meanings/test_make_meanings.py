#!/usr/bin/env python3
"""Tests of the glossary generator (tools/meanings) on a fixture of WordNet-format lines
(wordnet/ beside this file), and of the shipped glossary against the installed WordNet."""

import ast
import contextlib
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(ROOT / "tools" / "meanings"))

import category_senses  # noqa: E402
import make_meanings  # noqa: E402
from category_senses import CATEGORY_SENSES, CategorySenses  # noqa: E402
from wordnet import WordNet  # noqa: E402

FIXTURE = HERE / "wordnet"
INSTALLED_WORDNET = Path("/usr/share/wordnet")


def glossary(word_list, category_senses=None, overrides=None):
    meanings, _ = make_meanings.build_glossary(WordNet(FIXTURE), word_list, category_senses, overrides or {})
    return meanings


class SenseChoice(unittest.TestCase):
    def test_each_category_takes_the_sense_of_its_own_files(self):
        found = glossary({"ANIMALS": ["TURKEY"], "FOOD": ["TURKEY"], "COUNTRIES": ["TURKEY"]})
        self.assertEqual(found, {
            "ANIMALS": {"TURKEY": "Large gallinaceous bird with fan-shaped tail; widely domesticated for food"},
            "FOOD": {"TURKEY": "Flesh of large domesticated fowl usually roasted"},
            "COUNTRIES": {"TURKEY": "A Eurasian republic in Asia Minor and the Balkans"},
        })

    def test_the_first_group_of_files_with_a_sense_wins_over_wordnets_order(self):
        person_first = {"X": CategorySenses((("noun.person",), ("noun.animal",)))}
        animal_first = {"X": CategorySenses((("noun.animal",), ("noun.person",)))}
        one_group = {"X": CategorySenses((("noun.animal", "noun.person"),))}
        self.assertEqual(glossary({"X": ["BEAR"]}, person_first)["X"]["BEAR"],
                         "An investor with a pessimistic market outlook")
        self.assertTrue(glossary({"X": ["BEAR"]}, animal_first)["X"]["BEAR"].startswith("Massive plantigrade"))
        # Within a group, WordNet's order (the most frequent sense first).
        self.assertEqual(glossary({"X": ["BEAR"]}, one_group)["X"]["BEAR"],
                         "An investor with a pessimistic market outlook")

    def test_social_words_of_company_may_be_adjectives_after_the_nouns_and_verbs(self):
        self.assertEqual(glossary({"SOCIAL": ["FACE TO FACE"]})["SOCIAL"], {"FACE TO FACE": "In each other's presence"})

    def test_nouns_come_before_verbs_and_adjectives_are_found_with_their_markers_off(self):
        table = {"X": CategorySenses((("noun.animal", "verb.motion"),)), "WINTER": CATEGORY_SENSES["WINTER"]}
        found = glossary({"X": ["BEAR"], "WINTER": ["FROZEN"]}, table)
        self.assertTrue(found["X"]["BEAR"].startswith("Massive plantigrade"))
        self.assertEqual(found["WINTER"]["FROZEN"], "Turned into ice; affected by freezing")


class Spellings(unittest.TestCase):
    def test_entries_of_several_words_are_collocations(self):
        found = glossary({"ANIMALS": ["POLAR BEAR"], "90S": ["YO YO"]})
        self.assertEqual(found["ANIMALS"], {"POLAR BEAR": "White bear of Arctic regions"})
        self.assertEqual(found["90S"], {"YO YO": "A toy consisting of a spool that is reeled up and down on a string"})

    def test_a_plural_finds_its_singular_and_a_lost_apostrophe_comes_back(self):
        found = glossary({"FASHION": ["MITTENS"], "BRANDS": ["LEVIS"]})
        self.assertEqual(found["FASHION"], {"MITTENS": "Glove that encases the thumb separately and the other four "
                                                       "fingers together"})
        self.assertEqual(found["BRANDS"], {"LEVIS": "A popular brand of jeans"})

    def test_the_lemma_forms_of_an_entry(self):
        self.assertEqual(make_meanings.lemma_forms("POLAR BEAR"), ["polar_bear", "polar-bear", "polarbear"])
        self.assertEqual(make_meanings.lemma_forms("DEXTERS LAB"),
                         ["dexters_lab", "dexters-lab", "dexterslab", "dexter's_lab"])
        self.assertEqual(make_meanings.lemma_forms("CAT"), ["cat"])
        self.assertEqual(make_meanings.lemma_forms("THE OFFICE"), ["the_office", "the-office", "theoffice"])
        self.assertEqual(make_meanings.lemma_forms("THE OFFICE", articles=True),
                         ["the_office", "the-office", "theoffice", "office"])
        self.assertEqual(make_meanings.lemma_forms("THE", articles=True), ["the"])
        self.assertEqual(make_meanings.compound_forms("WETSUIT"), [
            "we_tsuit", "we-tsuit", "wet_suit", "wet-suit", "wets_uit", "wets-uit", "wetsu_it", "wetsu-it"])
        self.assertEqual(make_meanings.compound_forms("POLAR BEAR"), [])
        self.assertEqual(make_meanings.compound_forms("OX"), [])

    def test_a_word_run_together_that_nothing_fits_is_tried_as_a_compound(self):
        found = glossary({"80S": ["BOOMBOX"], "SOCIAL": ["COWORKERS"], "FOOD": ["HOTDOG"], "MOVIES": ["BOOMBOX"]})
        self.assertEqual(found["80S"], {"BOOMBOX": "A portable stereo"})
        self.assertEqual(found["SOCIAL"], {"COWORKERS": "An associate that one works with"})
        # WordNet's hotdog is a show-off, no food: the food is then found as hot dog.
        self.assertEqual(found["FOOD"], {"HOTDOG": "A frankfurter served hot on a bun"})
        # A title run together is a coinage of its own.
        self.assertEqual(found["MOVIES"], {})

    def test_a_compound_is_the_last_guess_after_every_spelling_as_written(self):
        both = {"X": CategorySenses((("noun.artifact",), ("noun.person", "noun.food")))}
        self.assertEqual(glossary({"X": ["HOTDOG"]}, both)["X"],
                         {"HOTDOG": "Someone who performs dangerous stunts to attract attention to himself"})

    def test_a_titles_leading_article_goes_but_a_names_stays(self):
        found = glossary({"TV SHOWS": ["THE OFFICE"], "CELEBRITIES": ["THE ROCK"]})
        self.assertEqual(found["TV SHOWS"], {"THE OFFICE": "Place of business where professional or clerical "
                                                            "duties are performed"})
        # THE ROCK is a nickname, not Rock the gynecologist.
        self.assertEqual(found["CELEBRITIES"], {})


class NoMeaning(unittest.TestCase):
    def test_nothing_fits(self):
        found = glossary({
            "ANIMALS": ["APPLE", "ZORBLAX", "PAN"],  # a fruit, no word, and only a genus
            "BRANDS": ["APPLE"],  # WordNet's apple is the fruit, not the brand
            "CELEBRITIES": ["LEE", "TOM"],  # two people called Lee; only a slur and a cat for Tom
            "NO SUCH CATEGORY": ["TURKEY"],
        })
        self.assertEqual(found, {"ANIMALS": {}, "BRANDS": {}, "CELEBRITIES": {}, "NO SUCH CATEGORY": {}})

    def test_a_name_held_once_is_a_meaning(self):
        found = glossary({"CELEBRITIES": ["EINSTEIN"]})
        self.assertEqual(found["CELEBRITIES"]["EINSTEIN"],
                         "Physicist born in Germany who formulated the theory of relativity")

    def test_slurs_are_never_shown(self):
        anyone = {"X": CategorySenses((("noun.person", "noun.animal"),))}
        self.assertEqual(glossary({"X": ["TOM"]}, anyone)["X"], {"TOM": "Male cat"})


class Overrides(unittest.TestCase):
    def test_an_override_picks_a_sense_or_none(self):
        table = {"SPORTS": CategorySenses((("noun.artifact",),))}
        words = {"SPORTS": ["CUP"], "ANIMALS": ["TURKEY"]}
        self.assertTrue(glossary(words, table)["SPORTS"]["CUP"].startswith("A small open container"))
        found = glossary(words, table, {("SPORTS", "CUP"): "cup#n#2", ("ANIMALS", "TURKEY"): None})
        self.assertEqual(found, {"SPORTS": {"CUP": "A large metal vessel with two handles that is awarded as a "
                                                   "trophy to the winner of a competition"},
                                 "ANIMALS": {}})

    def test_stale_or_unknown_overrides_are_errors(self):
        with self.assertRaisesRegex(ValueError, "ANIMALS GONE"):
            glossary({"ANIMALS": ["TURKEY"]}, None, {("ANIMALS", "GONE"): None})
        with self.assertRaisesRegex(KeyError, "cup#n#9"):
            glossary({"SPORTS": ["CUP"]}, None, {("SPORTS", "CUP"): "cup#n#9"})


class ExceptionTable(unittest.TestCase):
    def test_no_entry_has_two_exceptions(self):
        # The table is a dict literal, which keeps the last of two equal keys without a word: the
        # other reviewed choice would be lost.
        tree = ast.parse(Path(category_senses.__file__).read_text(encoding="utf-8"))
        tables = [node.value for node in ast.walk(tree)
                  if isinstance(node, ast.Assign) and getattr(node.targets[0], "id", None) == "OVERRIDES"]
        self.assertEqual(len(tables), 1)
        keys = [ast.literal_eval(key) for key in tables[0].keys]
        self.assertEqual(len(keys), len(category_senses.OVERRIDES))
        self.assertEqual([key for key in set(keys) if keys.count(key) > 1], [])


class GlossCleaning(unittest.TestCase):
    def test_cases(self):
        cases = [
            ('white bear of Arctic regions', "White bear of Arctic regions"),
            ('a small container; usually has a handle; "the cup was empty"', "A small container; usually has a handle"),
            ('female of cattle: "`moo-cow\' is a child\'s term"', "Female of cattle"),
            ("`personal' stereo", "'personal' stereo"),
            ("(biology) the basic unit of all organisms", "(Biology) the basic unit of all organisms"),
            ('"only an example"', ""),
            ("ends with a separator;  ", "Ends with a separator"),
        ]
        for gloss, expected in cases:
            with self.subTest(gloss=gloss):
                self.assertEqual(make_meanings.clean_gloss(gloss), expected)


class Output(unittest.TestCase):
    WORDS = {"FOOD": ["TURKEY", "APPLE", "ZORBLAX"], "ANIMALS": ["TURKEY", "POLAR BEAR"]}

    def test_the_file_keeps_the_word_lists_order_and_is_the_same_bytes_every_time(self):
        text = make_meanings.glossary_text(glossary(self.WORDS))
        self.assertEqual(text, make_meanings.glossary_text(glossary(self.WORDS)))
        self.assertTrue(text.endswith("}\n"))
        text.encode("ascii")
        parsed = json.loads(text, object_pairs_hook=list)
        self.assertEqual([name for name, _ in parsed], ["FOOD", "ANIMALS"])
        self.assertEqual([entry for entry, _ in parsed[0][1]], ["TURKEY", "APPLE"])

    def test_the_command_writes_the_glossary_and_its_review(self):
        with tempfile.TemporaryDirectory() as folder:
            words, out, review = Path(folder, "words.json"), Path(folder, "m.json"), Path(folder, "r.tsv")
            words.write_text(json.dumps(self.WORDS), encoding="utf-8")
            args = ["--wordnet", str(FIXTURE), "--words", str(words), "--out", str(out), "--review", str(review)]
            # The shipped exceptions name entries of the shipped word list only.
            with mock.patch.object(make_meanings, "OVERRIDES", {}), \
                    contextlib.redirect_stdout(io.StringIO()) as printed:
                self.assertEqual(make_meanings.main(args), 0)
            self.assertEqual(out.read_text(encoding="ascii"), make_meanings.glossary_text(glossary(self.WORDS)))
            self.assertIn("FOOD\tZORBLAX\t-", review.read_text(encoding="utf-8"))
            self.assertIn("FOOD                2       3  66.7%", printed.getvalue())

    def test_the_command_fails_without_a_database(self):
        with tempfile.TemporaryDirectory() as folder, contextlib.redirect_stderr(io.StringIO()) as errors:
            self.assertEqual(make_meanings.main(["--wordnet", folder, "--out", str(Path(folder, "m.json"))]), 1)
            self.assertFalse(Path(folder, "m.json").exists())
        self.assertIn("wordnet-base", errors.getvalue())


@unittest.skipUnless((INSTALLED_WORDNET / "index.noun").is_file(), "WordNet (wordnet-base) is not installed")
class ShippedGlossary(unittest.TestCase):
    def test_the_committed_file_is_what_the_generator_makes_from_the_word_list(self):
        word_list = json.loads(make_meanings.DEFAULT_WORDS.read_text(encoding="utf-8"))
        meanings, _ = make_meanings.build_glossary(WordNet(INSTALLED_WORDNET), word_list)
        committed = make_meanings.DEFAULT_OUT.read_text(encoding="ascii")
        # Run ./dev assets after changing the word list or the tables.
        self.assertEqual(make_meanings.glossary_text(meanings), committed)


if __name__ == "__main__":
    unittest.main()
