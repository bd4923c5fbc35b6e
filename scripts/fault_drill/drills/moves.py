"""Drills of moves of the data folders cut short: killed, across file systems, a
window closed or a termination signal while the data moves."""
import json
import os
import signal
import subprocess
import time
from pathlib import Path

from ..lab import START_WAIT, found

# How long the next start may take to remove the old copies of a big move
# beside its window, on a loaded disk.
CLEAN_WAIT = 5 * START_WAIT


class MoveDrills:
    """Drills of moves of the data folders cut short."""

    def move_drills(self):
        """(name, drill) of each drill of this area."""
        return [
            ("move-instances-killed", self.move_killed("instances")),
            ("move-launcher-folder-killed", self.move_killed("launcher")),
            ("move-instances-across-file-systems-killed", self.move_across_killed("instances")),
            ("move-launcher-folder-across-file-systems-killed",
             self.move_across_killed("launcher")),
            ("window-closed-during-move", self.during_move("close")),
            ("sigterm-during-move", self.during_move("sigterm")),
        ]

    def move_killed(self, kind):
        """The wizard's move of a folder, killed (kill -9) at each of its steps,
        by rename and by copy; the next start finishes or undoes it."""
        stops = ("journal", "staged:1", "placing", "placed:2", "recorded")

        def kill_at(home, dest, stop, copy):
            env = {"PELMO_DEV_MOVE_STOP": stop}
            if copy:
                env["PELMO_DEV_MOVE_COPY"] = "1"
            proc = subprocess.Popen([str(self.dev), "setup", "apply", f"--{kind}", str(dest)],
                                    env=home.env(**env), cwd=home.home,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            line = proc.stdout.readline()  # {"stopped": STEP, ...} once it waits
            proc.kill()
            proc.wait()
            return line

        def run(home):
            before = self.seed(home)
            lost, runs = [], 0
            for copy in (False, True):
                for stop in stops + (("copying:2",) if copy else ()):
                    dest = home.root / "elsewhere" / f"{kind}-{runs}"
                    runs += 1
                    kill_at(home, dest, stop, copy)
                    self.run_once(home)  # start-up finishes or undoes the move
            roots = [home.data, home.root / "elsewhere"]
            lost += self.lost(before, *roots, changed_by_player=("config.toml", "locations.toml"))
            hidden = [str(p) for root in roots if root.exists() for p in root.rglob(".pelmo-moving*")]
            lost += [f"hidden after recovery: {h}" for h in hidden]
            return lost, f"{runs} kills"
        return run

    # ---- a move across two file systems ---------------------------------------

    def move_across_killed(self, kind):
        """The wizard's move of a folder to a second file system (a tmpfs), killed
        at each of its steps, the copy half written among them; the next start
        finishes or undoes it, and a last move brings everything back to the disk."""
        stops = ("journal", "copying:1", "copying:2", "staged:1", "placing", "placed:2",
                 "recorded", "cleaned:1")

        def run(home):
            before = self.seed(home)
            other_fs = home.root / "other-fs"
            with self.tmpfs(other_fs):
                lost, kills = [], 0
                for n, stop in enumerate(stops):
                    dest = other_fs / f"{kind}-{n}"
                    proc = subprocess.Popen(
                        [str(self.dev), "setup", "apply", f"--{kind}", str(dest)],
                        env=home.env(PELMO_DEV_MOVE_STOP=stop), cwd=home.home,
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
                    line = self.first_line(proc, 60)
                    proc.kill()
                    proc.wait()
                    proc.stdout.close()
                    kills += bool(line)
                    self.run_once(home)  # start-up finishes or undoes the move
                roots = [home.data, other_fs]
                lost += self.lost(before, *roots,
                                  changed_by_player=("config.toml", "locations.toml"))
                lost += self.hidden_after(roots)
                self.settings_kept_at(home, lost)
                # And back to the disk, unhurried.
                back = self.dev_run(home, "setup", "apply", f"--{kind}",
                                    str(home.root / f"back-{kind}"))
                if back.returncode != 0:
                    lost.append("the move back to the disk failed: " +
                                (back.stdout + back.stderr).strip())
                lost += self.lost(before, home.data, home.root / f"back-{kind}", other_fs,
                                  changed_by_player=("config.toml", "locations.toml"))
            return lost, f"{kills} kills on the way to a tmpfs"
        return run

    # ---- a window close and a termination signal during a move --------------

    def big_instance(self, home, files=24000, size=8192):
        """An instance large enough that its move across file systems lasts."""
        inst = home.data / "instances" / "Big"
        (inst / "mods").mkdir(parents=True, exist_ok=True)
        (inst / "instance.toml").write_text('name = "Big"\n\n[runtime]\nminecraft = "1.20.1"\n')
        chunk = os.urandom(size + files)
        for i in range(files):
            sub = inst / ".minecraft" / "saves" / f"World {i // 500}" / "region"
            if i % 500 == 0:
                sub.mkdir(parents=True, exist_ok=True)
            (sub / f"r.{i}.0.mca").write_bytes(chunk[i:i + size])

    def during_move(self, action):
        """A move of the instances to a second file system asked for in the settings
        ("Restart now" on the prompt of a move chosen earlier), and while the data
        moves the window is closed, or the launcher gets SIGTERM."""
        def run(home):
            before = self.seed(home)
            self.big_instance(home)
            before.update(self.snapshot(home.data))
            other_fs = home.root / "other-fs"
            with self.tmpfs(other_fs, size="256m"):
                dest = other_fs / "instances"
                (home.data / "pending_move.json").write_text(
                    json.dumps({"kind": "instances", "to": str(dest)}))
                proc = self.start_windowed(home)
                reader = proc.desktop.reader
                if not self.wait_for(lambda: reader.press("Restart now"), 60, proc, step=0.3):
                    raise RuntimeError("the prompt of the chosen move did not come up:\n" +
                                       proc.err_path.read_text(errors="replace")[-2000:])
                journal = home.data / "storage_move.json"
                moving = self.wait_for(lambda: journal.exists() or any(
                    found(other_fs, ".pelmo-moving*")), 30, proc, step=0.01)
                if not moving:
                    raise RuntimeError("no move was seen to start")
                lost, silent = [], []
                acted = time.monotonic()
                if action == "close":
                    for window in proc.desktop.windows(proc.pid):
                        proc.desktop.close_window(window)
                    time.sleep(0.3)
                    if not journal.exists():
                        note = "the move ended before the window was closed"
                        raise RuntimeError(note + ": make the instance larger")
                    if proc.poll() is not None:
                        lost.append("the window closed away a running move")
                    elif not self.told(proc, ["closes when it is done"]):
                        silent.append("the window did not say it closes once the move is done")
                    try:
                        status = proc.wait(START_WAIT)
                    except subprocess.TimeoutExpired:
                        status = self.stop(proc)
                        silent.append("the launcher did not close after the move")
                    note = (f"closed during the move, it ended with {status} "
                            f"{time.monotonic() - acted:.1f} s later")
                else:
                    proc.send_signal(signal.SIGTERM)
                    try:
                        status = proc.wait(START_WAIT)
                    except subprocess.TimeoutExpired:
                        status = self.stop(proc)
                        lost.append("SIGTERM did not end the run within a minute")
                    if status != 0:
                        lost.append(f"SIGTERM ended the run with status {status}")
                    log = "".join(home.logs())
                    if "SIGTERM received; quitting" not in log:
                        lost.append("the normal shut-down did not run")
                    note = (f"SIGTERM during the move, status {status} "
                            f"{time.monotonic() - acted:.1f} s later")
                self.leftovers(home)
                # The next start finishes what is left: its window first, then
                # the old copies go beside it, and the journal with them.
                proc = self.start(home)
                started = self.wait_started(home, proc)
                if not started:
                    lost.append("the launcher did not start after the move")
                else:
                    began = time.monotonic()
                    if self.wait_for(lambda: not journal.exists(), CLEAN_WAIT, proc, step=0.2):
                        note += (f"; the old copies were gone {time.monotonic() - began:.1f} s "
                                 "after the next start's window")
                self.stop(proc)
                roots = [home.data, other_fs]
                lost += self.lost(before, *roots, changed_by_player=("config.toml",))
                lost += self.hidden_after(roots)
                if journal.exists():
                    lost.append("the move's journal stayed after the next start")
                self.settings_kept_at(home, lost)
                where = Path(self.where(home)["instances_dir"])
                note += f"; the instances are on {'the tmpfs' if where == dest else where}"
            return lost, silent, note
        return run
