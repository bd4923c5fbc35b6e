#!/usr/bin/env python3
"""scripts/quoted-translations on a small document: both table forms,
numbered placeholders, counted texts, pinned rows and conflicts."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent / "quoted-translations"

DOC = '''Some text.

| Language | "Play" | "Selected {}" |
|---|---|---|
| de | "Spielen" | "{} ausgewählt" |
| zh-CN | "开始" | "已选择 {}" |

| Language | Label |
|---|---|
| source, en_US | "{}/{}" |
| de_DE | "{1}.{0}." |

| Use | Source text | de | ru | pt-BR |
|---|---|---|---|---|
| title | "{} hours ago" | "vor {} Stunden" | "{} часов назад" | (none) |
| a | "{} sec" | "{} Sek." | "{} с" | "{} seg" |
| b | "Not quoted" | note | (none) | (none) |

| source | de |
|---|---|
| "Launch" | "Start" |
| "{} sec" | "{} Sekunden" |
'''

EN_US = '''<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Game</name>
    <message><source>Play</source><translation>Play</translation></message>
    <message><source>%1/%2</source><translation>%1/%2</translation></message>
    <message numerus="yes"><source>%n hours ago</source><translation>
        <numerusform>%n hour ago</numerusform><numerusform>%n hours ago</numerusform>
    </translation></message>
    <message><source>Launch</source><comment>start the game</comment>
        <translation>Launch</translation></message>
    <message><source>%1 sec</source><translation>%1 sec</translation></message>
</context>
<context>
    <name>Pages</name>
    <message><source>Play</source><translation>Play</translation></message>
    <message><source>Launch</source><translation>Launch</translation></message>
    <message><source>%1 sec</source><comment>time left</comment>
        <translation>%1 sec</translation></message>
</context>
</TS>
'''

EXTRA = "# pinned\n%1 sec\tde_DE\t%1 Sek.\tGame\n%1 sec\tde_DE\t%1 s\tPages\nPlay\tja_JP\tプレイ\n"


class QuotedTranslations(unittest.TestCase):
    def test_rows_from_tables_and_hand(self):
        with tempfile.TemporaryDirectory() as tmp:
            folder = Path(tmp)
            (folder / "en_US.ts").write_text(EN_US, encoding="utf-8")
            (folder / "doc.md").write_text(DOC, encoding="utf-8")
            (folder / "extra.tsv").write_text(EXTRA, encoding="utf-8")
            done = subprocess.run([sys.executable, str(SCRIPT), "--dir", str(folder), "--extra",
                                   str(folder / "extra.tsv"), "--report", str(folder / "doc.md")],
                                  capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            lines = (folder / "quoted.tsv").read_text(encoding="utf-8").splitlines()
        self.assertEqual(lines[0], "source\tcontext\tlanguage\ttext")
        rows = set(lines[1:])
        expected = {
            # both contexts that hold the source
            "Play\tGame\tde_DE\tSpielen", "Play\tPages\tde_DE\tSpielen",
            "Play\tGame\tzh_CN\t开始", "Play\tGame\tja_JP\tプレイ",
            # numbered placeholders reorder
            "%1/%2\tGame\tde_DE\t%2.%1.", "%1/%2\tGame\ten_US\t%1/%2",
            # a counted text takes %n
            "%n hours ago\tGame\tde_DE\tvor %n Stunden", "%n hours ago\tGame\tru_RU\t%n часов назад",
            # only the entry without a disambiguation
            "Launch\tPages\tde_DE\tStart",
            # pinned by hand, beside the tables' other languages
            "%1 sec\tGame\tde_DE\t%1 Sek.", "%1 sec\tPages\tde_DE\t%1 s",
            "%1 sec\tGame\tru_RU\t%1 с", "%1 sec\tGame\tpt_BR\t%1 seg",
            # no context holds it yet
            "Selected %1\t\tde_DE\t%1 ausgewählt",
        }
        self.assertLessEqual(expected, rows)
        self.assertFalse([r for r in rows if r.startswith("Launch\tGame")])
        self.assertFalse([r for r in rows if "Not quoted" in r or "(none)" in r])
        self.assertIn("not in the code yet: 'Selected %1'", done.stderr)

    def test_two_translations_of_one_source_are_reported_and_left_out(self):
        with tempfile.TemporaryDirectory() as tmp:
            folder = Path(tmp)
            (folder / "en_US.ts").write_text(EN_US, encoding="utf-8")
            (folder / "doc.md").write_text(DOC, encoding="utf-8")
            done = subprocess.run([sys.executable, str(SCRIPT), "--dir", str(folder),
                                   str(folder / "doc.md")], capture_output=True, text=True)
            rows = (folder / "quoted.tsv").read_text(encoding="utf-8").splitlines()
        self.assertIn("two translations: '%1 sec' de_DE: ['%1 Sek.', '%1 Sekunden']", done.stderr)
        self.assertFalse([r for r in rows if r.startswith("%1 sec") and "de_DE" in r])


if __name__ == "__main__":
    unittest.main()
