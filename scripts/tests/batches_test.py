#!/usr/bin/env python3
"""scripts/batches: the compile database lists each file of a batch, a file that
leans on the file before it fails alone, and two files of one batch may not
share a file-local function name or a loose diagnostic pragma.

usage: batches_test.py BUILD_DIR   (the configured build whose batches are checked)
"""
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent / "batches"
BUILD = None

LISTS = """#include <string>

namespace ui::lists {
namespace {
void deliver(int rows) { (void)rows; }
}  // namespace
}  // namespace ui::lists
"""
SHOTS = """namespace ui::lists {
namespace {
// A constructor's initialisers and a default argument are no functions.
struct Shot {
  explicit Shot(int w) : width{w} {}
  int width;
};
int pick(int w, Shot s = Shot{1}) { return w + s.width; }
}  // namespace
static void deliver(double first) { (void)pick(int(first)); }
std::string named() { return {}; }
}  // namespace ui::lists
"""
OTHER = """#pragma GCC diagnostic error "-Wswitch"
namespace ui::other {
namespace {
void deliver(int rows) { (void)rows; }
}  // namespace
}  // namespace ui::other
"""


def run(*args):
    done = subprocess.run([sys.executable, str(SCRIPT), *args], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


class Batches(unittest.TestCase):
    def setUp(self):
        self.dir = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.dir)
        src = self.dir / "src"
        src.mkdir()
        for name, text in (("lists.cpp", LISTS), ("shots.cpp", SHOTS), ("other.cpp", OTHER)):
            (src / name).write_text(text)
        self.build = self.dir / "build"
        batches = self.build / "lib.batches"
        batches.mkdir(parents=True)
        batch = batches / "batch_0.cpp"
        batch.write_text("".join(f'#include "../../src/{n}"\n'
                                 for n in ("lists.cpp", "other.cpp", "shots.cpp")))
        self.batch = batch
        command = (f"c++ -std=gnu++23 -Wall -Wno-subobject-linkage -o lib.dir/lib.batches/batch_0.cpp.o"
                   f" -c {batch}")
        self.database = [{"directory": str(self.build), "command": command, "file": str(batch)}]
        (self.build / "compile_commands.json").write_text(json.dumps(self.database))

    def entries(self):
        return json.loads((self.build / "compile_commands.json").read_text())

    def test_the_database_gives_each_file_of_a_batch_its_flags(self):
        self.assertEqual(run("database", str(self.build))[0], 0)
        entries = self.entries()
        by_file = {e["file"]: e["command"] for e in entries}
        lists = str(self.dir / "src" / "lists.cpp")
        self.assertEqual(len(entries), 4)
        self.assertIn(str(self.batch), by_file)
        self.assertTrue(by_file[lists].endswith(f" -c {lists}"), by_file[lists])
        self.assertIn("-std=gnu++23 -Wall -o lib.dir/", by_file[lists])
        # Run again (a build after no configure), it lists nothing twice.
        self.assertEqual(run("database", str(self.build))[0], 0)
        self.assertEqual(self.entries(), entries)

    def test_a_file_that_leans_on_the_one_before_it_fails_alone(self):
        # shots.cpp uses std::string, which only lists.cpp includes.
        status, out = run("alone", str(self.build), "-j", "2")
        self.assertEqual(status, 1, out)
        self.assertIn("shots.cpp: does not compile alone", out)
        self.assertNotIn("lists.cpp: does not", out)
        self.assertIn("2 of 3 batched library and program files compile alone", out)

    def test_a_shared_helper_name_and_a_loose_pragma_are_flagged(self):
        status, out = run("names", str(self.build))
        self.assertEqual(status, 1, out)
        lines = out.strip().split("\n")
        self.assertEqual(len(lines), 2, out)
        self.assertRegex(lines[0], r"other\.cpp:1: a diagnostic pragma outside")
        # The helpers of one namespace, an anonymous one's and a static one;
        # the same name in another namespace, the class and `pick` are not.
        self.assertRegex(lines[1], r"lists\.cpp:5, .*shots\.cpp:10: file-local "
                         r"`ui::lists::deliver` is defined in 2 files")

    def test_a_local_name_of_an_external_function_and_a_loose_pragma_operator(self):
        # `named` is external in lists.cpp: a call of shots.cpp's own `named`
        # after it in the batch sees both.
        (self.dir / "src" / "lists.cpp").write_text(
            LISTS + "namespace ui::lists {\nint named() { return 2; }\n}  // namespace ui::lists\n")
        (self.dir / "src" / "shots.cpp").write_text(
            "namespace ui::lists {\nnamespace {\nint named() { return 1; }\n}  // namespace\n"
            "}  // namespace ui::lists\n")
        (self.dir / "src" / "other.cpp").write_text(
            '#define QUIET _Pragma("GCC diagnostic push")\n'
            '_Pragma("GCC diagnostic ignored \\"-Wswitch\\"")\n')
        status, out = run("names", str(self.build))
        self.assertEqual(status, 1, out)
        lines = out.strip().split("\n")
        self.assertEqual(len(lines), 2, out)
        self.assertRegex(lines[0], r"other\.cpp:2: a diagnostic pragma outside")
        self.assertRegex(lines[1], r"lists\.cpp:9, .*shots\.cpp:3: file-local `ui::lists::named` "
                         r"has the name of an external function")

    def test_a_pushed_pragma_and_names_apart_pass(self):
        (self.dir / "src" / "other.cpp").write_text(
            "#pragma GCC diagnostic push\n" + OTHER + "#pragma GCC diagnostic pop\n")
        (self.dir / "src" / "shots.cpp").write_text(SHOTS.replace("deliver", "deliver_shots"))
        self.assertEqual(run("names", str(self.build)), (0, ""))

    def test_the_batches_of_the_build_pass(self):
        if BUILD is None:
            self.skipTest("no build folder given")
        status, out = run("names", BUILD)
        self.assertEqual(status, 0, out)


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        BUILD = sys.argv.pop(1)
    unittest.main()
