#!/usr/bin/env python3
"""testing/contained: the command's status comes back, and what the command
left running (detached, holding the output open) is ended with it."""
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

CONTAINED = Path(__file__).resolve().parent.parent / "contained"


class Contained(unittest.TestCase):
    def test_status_and_orphans(self):
        with tempfile.TemporaryDirectory() as folder:
            pid_file = Path(folder) / "orphan.pid"
            # A grandchild in a session of its own, as a bus-activated service
            # is: it keeps the output pipe open and outlives its parent.
            script = f"setsid sh -c 'echo $$ > {pid_file}; exec sleep 600' & " \
                     f"while [ ! -s {pid_file} ]; do sleep 0.01; done; exit 3"
            started = time.monotonic()
            run = subprocess.run([str(CONTAINED), "sh", "-c", script],
                                 stdout=subprocess.PIPE, timeout=60)
            self.assertEqual(run.returncode, 3)
            self.assertLess(time.monotonic() - started, 30)
            orphan = int(pid_file.read_text())
            with self.assertRaises(ProcessLookupError):
                os.kill(orphan, 0)

    def test_a_signal_ends_the_command(self):
        run = subprocess.run([str(CONTAINED), "sh", "-c", "kill -TERM $$"], timeout=60)
        self.assertEqual(run.returncode, 128 + 15)


if __name__ == "__main__":
    unittest.main()
