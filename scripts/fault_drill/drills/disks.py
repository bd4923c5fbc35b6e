"""Drills of a full or read-only disk at start."""
import contextlib
import shutil
import subprocess

from ..lab import Skip


class DiskDrills:
    """Drills of a full or read-only disk at start."""

    def disk_drills(self):
        """(name, drill) of each drill of this area."""
        return [
            ("full-disk-at-start", self.on_small_disk("full")),
            ("read-only-disk-at-start", self.on_small_disk("ro")),
        ]

    def on_small_disk(self, mode):
        """The data folder on a tmpfs that is full, or mounted read-only, at start."""
        def run(home):
            mount = home.root / "data"
            before = self.seed(home)
            saved = home.root / "saved-data"
            shutil.copytree(home.data_home, saved, symlinks=True)
            shutil.rmtree(home.data_home)
            mount.mkdir()
            if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", str(mount)],
                              capture_output=True).returncode != 0:
                raise Skip("mounting a tmpfs is not allowed here")
            try:
                shutil.copytree(saved, mount, dirs_exist_ok=True, symlinks=True)
                filler = mount / "filler"
                if mode == "full":
                    with open(filler, "wb") as f, contextlib.suppress(OSError):
                        while True:
                            f.write(b"\0" * 65536)
                else:
                    subprocess.run(["mount", "-o", "remount,ro", str(mount)], check=True)
                self.run_once(home)
                if mode == "full":
                    filler.unlink()
                else:
                    subprocess.run(["mount", "-o", "remount,rw", str(mount)], check=True)
                self.run_once(home)  # space is back: nothing may save defaults now
                lost = self.lost(before, home.data)
                self.settings_kept(home, lost)
                shutil.rmtree(saved)
                shutil.copytree(mount, saved, symlinks=True)
            finally:
                subprocess.run(["umount", "-l", str(mount)], capture_output=True)
            return lost, ""
        return run
