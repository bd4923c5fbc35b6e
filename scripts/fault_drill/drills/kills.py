"""Drills of kills at moments of the launcher's work, and two copies at once."""
import contextlib
import hashlib
import json
import subprocess
import time

from ..lab import START_WAIT


class KillDrills:
    """Drills of kills at moments of the launcher's work, and two copies at once."""

    def kill_drills(self):
        """(name, drill) of each drill of this area."""
        return [
            ("kills-during-start", self.kills_during_start),
            ("kills-during-saves", self.kills_during_saves),
            ("kills-during-creation", self.kills_during_creation),
            ("two-copies", self.two_copies),
            ("random-kills", self.random_kills),
        ]

    def kills_during_start(self, home):
        before = self.seed(home)
        for delay in (0.05, 0.2, 0.5, 1.0, 2.0, 4.0):
            proc = self.start(home)
            time.sleep(delay)
            proc.kill()
            proc.wait()
        self.run_once(home)
        lost = self.lost(before, home.data)
        self.settings_kept(home, lost)
        return lost, "6 kills"

    def kill_dev(self, home, commands, delays):
        """Starts the developer tool with each command and kills it -9 after its delay."""
        for args, delay in zip(commands, delays):
            proc = subprocess.Popen([str(self.dev), *args], env=home.env(), cwd=home.home,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(delay)
            proc.kill()
            proc.wait()

    def kills_during_saves(self, home):
        """kill -9 while settings and accounts are written from pelmo-dev."""
        before = self.seed(home)
        self.kill_dev(home, [["setup", "keep"]] * 4, (0.0, 0.01, 0.03, 0.1))
        self.run_once(home)
        lost = self.lost(before, home.data, changed_by_player=("config.toml",))
        self.settings_kept(home, lost)
        return lost, "4 kills"

    def kills_during_creation(self, home):
        before = self.seed(home)
        self.kill_dev(home, [["create-instance", f"New {i}", "1.20.1"] for i in range(4)],
                      (0.0, 0.01, 0.05, 0.2))
        self.run_once(home)
        lost = self.lost(before, home.data)
        self.settings_kept(home, lost)
        leftovers = [p.name for p in (home.data / "instances").iterdir() if p.name.startswith(".")]
        # A folder under the new instance's name must come whole, with its instance.toml.
        half_made = [p.name for p in (home.data / "instances").iterdir()
                     if not p.name.startswith(".") and p.is_dir()
                     and not (p / "instance.toml").exists()]
        lost += [f"the instance folder {name} has no instance.toml" for name in half_made]
        return lost, f"{len(leftovers)} hidden leftovers" if leftovers else "4 kills"

    def two_copies(self, home):
        before = self.seed(home)
        first = self.start(home)
        self.wait_started(home, first)
        second = self.start(home)
        second_status = None
        with contextlib.suppress(subprocess.TimeoutExpired):
            second_status = second.wait(START_WAIT)
        self.stop(second)
        self.stop(first)
        self.run_once(home)
        lost = self.lost(before, home.data)
        self.settings_kept(home, lost)
        note = "the second copy ended by itself" if second_status is not None else \
            "the second copy stayed on its notice until the session ended it"
        return lost, note

    # ---- random kills ------------------------------------------------------

    def random_kills(self, home):
        """kill -9 at random moments (seeded) of starts, saves, creations, sign-ups
        and moves of the folders, to the disk and to a second file system; each
        next command finishes or undoes what the one before left."""
        rng = self.rng("random-kills")
        before = self.seed(home)
        elsewhere = home.root / "elsewhere"
        elsewhere.mkdir()
        roots = [home.data, elsewhere]
        other_fs = home.root / "other-fs"
        other_fs.mkdir()
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64m", "tmpfs", str(other_fs)],
                          capture_output=True).returncode == 0:
            roots.append(other_fs)  # unmounted with the drill's home
        else:
            other_fs = None
        # How long each kind of run lasts when nothing stops it: the moments are
        # drawn within it, and learnt from the runs that ended before their kill.
        lasts = {"start": 3.0, "keep": 0.3, "create": 0.3, "account": 0.3, "move": 0.6}
        kinds = ["start"] * 6 + ["keep"] * 3 + ["create"] * 3 + ["account"] * 3 + ["move"] * 9
        kills, while_running, moves = 32, 0, 0
        plan = hashlib.sha256()
        for i in range(kills):
            kind = rng.choice(kinds)
            fraction = rng.random()
            if kind == "start":
                argv, env = [str(self.launcher)], {}
            elif kind == "keep":
                argv, env = [str(self.dev), "setup", "keep"], {}
            elif kind == "create":
                argv, env = [str(self.dev), "create-instance", f"Killed {i}", "1.20.1"], {}
            elif kind == "account":
                argv, env = [str(self.dev), "add-offline", f"Player{i}"], {}
            else:
                root = rng.choice(["instances", "launcher", "minecraft"])
                place = other_fs if other_fs is not None and rng.random() < 0.5 else elsewhere
                argv = [str(self.dev), "setup", "apply", f"--{root}", str(place / f"{root}-{i}")]
                env, moves = {}, moves + 1
            step = f"{kind} {fraction:.6f} {argv[1:]}"
            plan.update(step.replace(str(home.root), "~").encode())
            started = time.monotonic()
            proc = subprocess.Popen(argv, env=home.env(**env), cwd=home.home,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                proc.wait(fraction * lasts[kind])
                lasts[kind] = max(0.05, time.monotonic() - started)  # it ended first
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
                while_running += 1
        started, _ = self.run_once(home)  # the player's next start
        # The sign-ups add to the offline store: its accounts are checked one by one.
        lost = self.lost(before, *roots, changed_by_player=(
            "config.toml", "locations.toml", "accounts/offline.json"))
        lost += self.hidden_after(roots)
        self.settings_kept_at(home, lost)
        listed = self.dev_run(home, "accounts")
        names = {a.get("player_name") for a in json.loads(listed.stdout or "{}").get(
            "offline", [])} if listed.returncode == 0 else set()
        lost += [f"the offline account {n} is gone" for n in ("Steve", "Alex") if n not in names]
        if not started:
            lost.append("the launcher did not start after the kills")
        if other_fs is not None:
            # Back to the disk: what a second file system held must come home whole.
            for root in ("instances", "launcher", "minecraft"):
                self.dev_run(home, "setup", "apply", f"--{root}", str(home.root / f"home-{root}"))
            roots.append(home.root)
        note = (f"{kills} kills ({while_running} while the run was on, {moves} in moves), "
                f"plan {plan.hexdigest()[:12]}")
        if other_fs is None:
            note += "; moves on one file system only (no tmpfs here)"
        return lost, note
