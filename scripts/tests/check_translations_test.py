#!/usr/bin/env python3
"""scripts/check-translations on small catalogues: a good set passes, and each
fault fails with the file, context and source of the entry named."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent / "check-translations"

HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{lang}">\n'

# The good catalogues: (context, source, comment, translation or plural forms).
GOOD = {
    "de_DE": [("Game", "Play", "", "Spielen"),
              ("Game", "Copied %1 of %2", "", "%1 von %2 kopiert"),
              ("Game", "%n hours ago", "", ["vor %n Stunde", "vor %n Stunden"]),
              ("Menu", "Play", "", "Spielen"),
              ("Menu", "W", "window width", "B")],
    "ru_RU": [("Game", "Play", "", "Играть"),
              ("Game", "Copied %1 of %2", "", "Скопировано %1 из %2"),
              ("Game", "%n hours ago", "", ["%n час назад", "%n часа назад", "%n часов назад"]),
              ("Menu", "Play", "", "Играть"),
              ("Menu", "W", "window width", "Ш")],
    "ja_JP": [("Game", "Play", "", "プレイ"),
              ("Game", "Copied %1 of %2", "", "%2 件中 %1 件をコピーしました"),
              ("Game", "%n hours ago", "", ["%n時間前"]),
              ("Menu", "Play", "", "プレイ"),
              ("Menu", "W", "window width", "幅")],
}
QUOTED = ("source\tcontext\tlanguage\ttext\n"
          "Play\tGame\tde_DE\tSpielen\n"
          "%n hours ago\tGame\tru_RU\t%n часов назад\n"
          "W\t\tja_JP\t幅\n")
FIXED = '# fixed\n"MB"\n'


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def write_catalogue(path, lang, entries, unfinished=()):
    out = [HEAD.format(lang=lang)]
    contexts = {}
    for entry in entries:
        contexts.setdefault(entry[0], []).append(entry)
    for context, items in contexts.items():
        out.append(f"<context>\n    <name>{context}</name>\n")
        for _, source, comment, text in items:
            numerus = isinstance(text, list)
            out.append('    <message numerus="yes">\n' if numerus else "    <message>\n")
            out.append(f"        <source>{escape(source)}</source>\n")
            if comment:
                out.append(f"        <comment>{escape(comment)}</comment>\n")
            state = ' type="unfinished"' if (context, source) in unfinished else ""
            if numerus:
                forms = "".join(f"\n            <numerusform>{escape(f)}</numerusform>"
                                for f in text)
                out.append(f"        <translation{state}>{forms}\n        </translation>\n")
            else:
                out.append(f"        <translation{state}>{escape(text)}</translation>\n")
            out.append("    </message>\n")
        out.append("</context>\n")
    out.append("</TS>\n")
    path.write_text("".join(out), encoding="utf-8")


def replace(entries, context, source, text):
    return [(c, s, k, text if (c, s) == (context, source) else t) for c, s, k, t in entries]


class CheckTranslations(unittest.TestCase):
    def run_check(self, catalogues=None, unfinished=(), quoted=QUOTED):
        with tempfile.TemporaryDirectory() as tmp:
            folder = Path(tmp)
            for lang, entries in (catalogues or GOOD).items():
                write_catalogue(folder / f"{lang}.ts", lang, entries, unfinished)
            (folder / "quoted.tsv").write_text(quoted, encoding="utf-8")
            (folder / "fixed.txt").write_text(FIXED, encoding="utf-8")
            done = subprocess.run([sys.executable, str(SCRIPT), "--dir", str(folder),
                                   "--no-code"], capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_good_catalogues_pass(self):
        status, out = self.run_check()
        self.assertEqual(status, 0, out)
        self.assertIn("3 catalogues, 0 problems", out)

    def test_each_fault_fails_naming_the_entry(self):
        de = GOOD["de_DE"]
        cases = [
            ("unfinished entry", {**GOOD}, [("Game", "Copied %1 of %2")],
             "de_DE.ts: context 'Game', source 'Copied %1 of %2': unfinished"),
            ("dropped %2", {**GOOD, "de_DE": replace(de, "Game", "Copied %1 of %2", "%1 kopiert")},
             (), "de_DE.ts: context 'Game', source 'Copied %1 of %2': placeholders %1 in "
                 "'%1 kopiert', the source has %1 %2"),
            ("missing plural form",
             {**GOOD, "ru_RU": replace(GOOD["ru_RU"], "Game", "%n hours ago",
                                       ["%n час назад", "%n часов назад"])},
             (), "ru_RU.ts: context 'Game', source '%n hours ago': 2 plural forms, ru_RU has 3"),
            ("two translations of one source",
             {**GOOD, "de_DE": replace(de, "Menu", "Play", "Abspielen")},
             (), "de_DE.ts: context 'Game', source 'Play': translated differently in different "
                 "contexts ('Game': 'Spielen', 'Menu': 'Abspielen')"),
            ("quoted text changed", {**GOOD, "de_DE": replace(de, "Game", "Play", "Spiele")},
             (), "de_DE.ts: context 'Game', source 'Play': reads 'Spiele', quoted 'Spielen'"),
            ("quoted form of a count",
             {**GOOD, "ru_RU": replace(GOOD["ru_RU"], "Game", "%n hours ago",
                                       ["%n час назад", "%n часа назад", "%n часов тому"])},
             (), "ru_RU.ts: context 'Game', source '%n hours ago': reads '%n часов тому', "
                 "quoted '%n часов назад'"),
            ("quoted row without a context",
             {**GOOD, "ja_JP": replace(GOOD["ja_JP"], "Menu", "W", "W")},
             (), "ja_JP.ts: context 'Menu', source 'W' (window width): reads 'W', quoted '幅'"),
            ("fixed text in the catalogue", {**GOOD, "de_DE": de + [("Memory", "MB", "", "MB")]},
             (), "de_DE.ts: context 'Memory', source 'MB': a fixed text is in the catalogue"),
            ("entry missing in one catalogue", {**GOOD, "ja_JP": GOOD["ja_JP"][:-1]},
             (), "ja_JP.ts: context 'Menu', source 'W' (window width): no entry"),
        ]
        for name, catalogues, unfinished, expected in cases:
            with self.subTest(name):
                status, out = self.run_check(catalogues, unfinished)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out.splitlines())

    def test_language_attribute_must_match_the_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            folder = Path(tmp)
            write_catalogue(folder / "pl_PL.ts", "pl", GOOD["de_DE"])
            done = subprocess.run([sys.executable, str(SCRIPT), "--dir", str(folder),
                                   "--no-code"], capture_output=True, text=True)
            self.assertEqual(done.returncode, 1)
            self.assertIn("pl_PL.ts: language attribute 'pl' is not 'pl_PL'", done.stdout)


if __name__ == "__main__":
    unittest.main()
