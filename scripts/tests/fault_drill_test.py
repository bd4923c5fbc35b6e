#!/usr/bin/env python3
"""scripts/fault-drill's own parts: a drill that fails on its own account is
counted apart, never as data lost; the logs of a start are read line by line
since it began, whatever a move of the launcher folder copied along; and a
walk over a home where folders vanish passes over them."""
import contextlib
import importlib.machinery
import importlib.util
import io
import shutil
import tempfile
import threading
import sys
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent / "fault-drill"
sys.path.insert(0, str(SCRIPT.parent))

from fault_drill import lab  # noqa: E402


def load():
    loader = importlib.machinery.SourceFileLoader("fault_drill_script", str(SCRIPT))
    spec = importlib.util.spec_from_loader("fault_drill_script", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


drill = load()


class FaultDrill(unittest.TestCase):
    def test_a_drill_that_fails_on_its_own_account_is_not_counted_as_lost(self):
        drills = drill.Drills(tempfile.gettempdir(), keep=False, seed=1)

        def broken(home):
            raise FileNotFoundError("a folder vanished under the drill")

        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            drills.drill("broken", broken)
            drills.drill("fine", lambda home: ([], "nothing happened"))
        (name, lost, silent, _, failed), fine = drills.results
        self.assertEqual((name, lost, silent), ("broken", [], []))
        self.assertEqual(failed, "FileNotFoundError: a folder vanished under the drill")
        self.assertIsNone(fine[-1])
        self.assertIn("FAILED broken", out.getvalue())
        self.assertNotIn("lost:", out.getvalue())

    def test_only_lines_written_since_the_start_count(self):
        old = "[a] Loaded config from file\n[a] Loaded 2 instances\n"
        new = "[b] Loaded config from file\n"
        cases = [
            ("nothing written", [old], [old], 0),
            ("appended", [old], [old + new], 1),
            ("moved with the launcher folder", [old], [old], 0),
            ("copied to a second file system", [old], [old, old], 0),
            ("half copied", [old], [old, old[:20]], 0),
            ("copied, then appended", [old], [old, old + new], 1),
            ("a new log", [old], [new], 1),
        ]
        for name, before, now, count in cases:
            with self.subTest(name):
                self.assertEqual(lab.Home.markers_since(before, now), count)

    def test_a_walk_passes_over_folders_that_vanish(self):
        root = Path(tempfile.mkdtemp(prefix="drill-walk-"))
        stop = threading.Event()

        def churn():
            while not stop.is_set():
                for i in range(20):
                    (root / f"d{i}" / "logs").mkdir(parents=True, exist_ok=True)
                    (root / f"d{i}" / "logs" / "pelmo-launcher.log").write_text("x")
                for i in range(20):
                    shutil.rmtree(root / f"d{i}", ignore_errors=True)

        worker = threading.Thread(target=churn)
        worker.start()
        try:
            for _ in range(300):
                lab.Home(root).logs()  # reads wherever the logs are found
                lab.found(root, "pelmo-launcher.log")
        finally:
            stop.set()
            worker.join()
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
