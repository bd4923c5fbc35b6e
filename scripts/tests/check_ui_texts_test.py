#!/usr/bin/env python3
"""scripts/check-ui-texts: the markup shows no text that bypasses the
catalogue, and a small file with such texts is flagged line by line."""
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent / "check-ui-texts"

SAMPLE = '''import QtQuick
Item {
    property string title_text: "Loose title"
    readonly property string kind: "Loose but not shown"
    Text { text: qsTr("Wrapped") + " · " + "MB" }
    Text {
        text: ready ? qsTr("Ready", "state") : "Waiting for it"
        Accessible.name: "Loose name"
    }
    Text { text: mode === "Compared Words" ? "launch-instance" : "#ffffff" }
    Text { placeholderText: qsTranslate("Ctx", "Also wrapped") }
    function label(kind) {
        if (kind === "fabric")
            return "Fabric"
        return "Unlisted loader"
    }
}
'''


def run(args):
    done = subprocess.run([sys.executable, str(SCRIPT)] + args, capture_output=True, text=True)
    return done.returncode, done.stdout


class CheckUiTexts(unittest.TestCase):
    def test_the_markup_passes(self):
        status, out = run([])
        self.assertEqual(status, 0, out)

    def test_loose_texts_are_flagged(self):
        with tempfile.TemporaryDirectory() as tmp:
            qml = Path(tmp) / "Sample.qml"
            qml.write_text(SAMPLE, encoding="utf-8")
            fixed = Path(tmp) / "fixed.txt"
            fixed.write_text('"MB"\n"Fabric"\n', encoding="utf-8")
            status, out = run(["--fixed", str(fixed), str(qml)])
        self.assertEqual(status, 1)
        flagged = [re.match(r".*:(\d+): '(.*)' is shown", line).groups()
                   for line in out.splitlines()]
        self.assertEqual(flagged, [("3", "Loose title"), ("7", "Waiting for it"),
                                   ("8", "Loose name"), ("15", "Unlisted loader")])


if __name__ == "__main__":
    unittest.main()
