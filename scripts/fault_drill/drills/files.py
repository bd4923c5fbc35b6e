"""Drills of files the launcher reads at start: a wrong line, a pipe or a folder in
place of a file, a lock or a configured folder that cannot be used, stale temporaries."""
import hashlib
import json
import os
import stat
import time
from pathlib import Path

from ..lab import HUNG_AFTER, START_WAIT, text_of


class FileDrills:
    """Drills of files the launcher reads at start."""

    def file_drills(self):
        """(name, drill) of each drill of this area."""
        utf8 = lambda b: b.replace(b'palette = "Latte"', b'palette = "Latte\xff"')
        return [
            ("config-negative-width", self.broken_line(
                lambda b: b.replace(b"width = 854", b"width = -5"))),
            ("config-20-digits", self.broken_line(
                lambda b: b.replace(b"width = 854", b"width = 12345678901234567890"))),
            ("config-text-for-number", self.broken_line(
                lambda b: b.replace(b"width = 854", b'width = "wide"'))),
            ("config-repeated-key", self.broken_line(
                lambda b: b.replace(b"height = 480", b"height = 480\nheight = 480"))),
            ("config-invalid-utf8", self.broken_line(utf8)),
            ("locations-broken", self.broken_file("locations.toml", b"launcher = [\n")),
            ("offline-accounts-broken", self.broken_file("accounts/offline.json", b"[{\"name\":")),
            ("instance-broken", self.broken_file(
                "instances/Alpha/instance.toml", b'name = "Alpha"\nname = "Again"\n',
                kept_aside=False)),
            ("config-is-a-pipe", self.config_is_a_pipe),
            ("stale-temporaries", self.stale_temporaries),
        ] + [
            (f"{kind}-as-{rel.replace('/', '-')}", self.odd_file(rel, kind))
            for rel in ("pending_move.json", "storage_move.json", "locations.toml",
                        "config.toml", "accounts/offline.json", "accounts/microsoft.json",
                        "accounts/yggdrasil-accounts.json", "instances/Alpha/instance.toml")
            for kind in ("fifo", "folder")
        ] + [
            (f"{root}-folder-{state}", self.odd_folder(root, state))
            for root in ("launcher", "minecraft", "instances") for state in ("missing", "file")
        ] + [
            ("launcher-lock-is-a-folder", self.odd_lock("folder")),
            ("launcher-lock-is-a-pipe", self.odd_lock("fifo")),
        ]

    def broken_line(self, line_edit):
        """One wrong line in config.toml: the file is kept beside itself."""
        def run(home):
            before = self.seed(home)
            config = home.data / "config.toml"
            config.write_bytes(line_edit(config.read_bytes()))
            before["config.toml"] = hashlib.sha256(config.read_bytes()).hexdigest()
            started, _ = self.run_once(home)
            lost = self.lost(before, home.data, changed_by_player=("instance_view.json",))
            kept = [p for p in home.data.glob("config.toml.broken-*")
                    if hashlib.sha256(p.read_bytes()).hexdigest() == before["config.toml"]]
            if not kept:
                lost.append("config.toml was not kept beside itself, byte for byte")
            if not started:
                lost.append("the launcher did not start")
            return lost, f"kept as {kept[0].name}" if kept else ""
        return run

    def broken_file(self, rel, text, *, kept_aside=True):
        def run(home):
            before = self.seed(home)
            path = home.data / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(text)
            before[rel] = hashlib.sha256(text).hexdigest()
            self.run_once(home)
            self.run_once(home)  # and the run after it
            lost = self.lost(before, home.data)
            kept = list(path.parent.glob(path.name + ".broken-*"))
            if kept_aside and not kept and path.read_bytes() != text:
                lost.append(f"{rel} was replaced without a copy")
            self.settings_kept(home, lost)
            return lost, ""
        return run

    def config_is_a_pipe(self, home):
        """A pipe named config.toml: the launcher starts and leaves it be."""
        before = self.seed(home)
        config = home.data / "config.toml"
        settings = config.read_bytes()
        config.unlink()
        os.mkfifo(config)
        started, _ = self.run_once(home)
        lost = self.lost(before, home.data, changed_by_player=("config.toml",))
        if not started:
            lost.append("the launcher did not start")
        if not stat.S_ISFIFO(os.lstat(config).st_mode):
            lost.append("the pipe was replaced")
        config.unlink()
        config.write_bytes(settings)
        self.settings_kept(home, lost)
        return lost, "left as it is"

    def stale_temporaries(self, home):
        """Left-over temporaries of killed writes go; the player's files stay."""
        before = self.seed(home)
        stale = home.data / "instances" / "Alpha" / ".pack.mrpack.0123456789abcdef.part"
        stale.write_bytes(os.urandom(100000))
        # A killed writer noted the folder before it made the temporary.
        notes = home.home / ".cache" / "pelmo-launcher" / "open-writes"
        notes.mkdir(parents=True, exist_ok=True)
        (notes / "writes-0123456789abcdef.folders").write_bytes(
            str(stale.parent.resolve()).encode() + b"\0")
        old = time.time() - 3600
        os.utime(stale, (old, old))
        self.run_once(home)
        lost = self.lost(before, home.data)
        self.settings_kept(home, lost)
        if stale.exists():
            lost.append("the stale temporary stayed")
        return lost, "removed" if not stale.exists() else ""

    # ---- a pipe or a folder where the launcher reads a file at start --------

    def odd_file(self, rel, kind):
        """A FIFO or a folder in place of a file the launcher reads at start: it
        starts within HUNG_AFTER, keeps what is there, and says so in its window."""
        def run(home):
            before = self.seed(home)
            path = home.data / rel
            kept_bytes = path.read_bytes() if path.is_file() else None
            if path.exists():
                path.unlink()
            path.parent.mkdir(parents=True, exist_ok=True)
            if kind == "fifo":
                os.mkfifo(path)
            else:
                path.mkdir()
                (path / "the player's note.txt").write_bytes(os.urandom(300))
                before[str(Path(rel) / "the player's note.txt")] = hashlib.sha256(
                    (path / "the player's note.txt").read_bytes()).hexdigest()
            before.pop(rel, None)
            proc = self.start_windowed(home)
            lost, silent = [], []
            window = self.wait_for(lambda: proc.desktop.windows(proc.pid), HUNG_AFTER, proc)
            note = "started"
            if not window:
                if proc.poll() is None:
                    silent.append(f"hung: no window within {HUNG_AFTER:.0f} s")
                    note = "hung at start"
                else:
                    silent.append(f"ended with {proc.returncode} and no window")
                    note = "no window"
            else:
                words = [path.name, str(path)]
                if rel.startswith("instances/"):
                    words.append(Path(rel).parts[1])
                said = self.told(proc, words)
                if said:
                    note = f"told: \"{said[:90]}\""
                else:
                    silent.append(f"no text of the window names {path.name}")
            if window:
                self.end_windowed(proc)
            else:
                self.stop(proc, limit=5)
            self.leftovers(home)
            is_kind = stat.S_ISFIFO if kind == "fifo" else stat.S_ISDIR
            aside = [p for p in path.parent.glob(path.name + ".broken-*")
                     if is_kind(os.lstat(p).st_mode)]
            here = os.path.lexists(path) and is_kind(os.lstat(path).st_mode)
            if not here and not aside:
                lost.append(f"the {'pipe' if kind == 'fifo' else 'folder'} at {rel} "
                            "was replaced and is kept nowhere")
            lost += self.lost(before, home.data)
            if kind == "fifo" and here and kept_bytes is not None and rel == "config.toml":
                # The player's own file back: the run must not have saved over it.
                path.unlink()
                path.write_bytes(kept_bytes)
                self.settings_kept(home, lost)
            return lost, silent, note
        return run

    # ---- a lock file that cannot be used ---------------------------------

    def odd_lock(self, kind):
        """A folder or a pipe in place of launcher.lock, and two copies started on
        the data folder: the second is kept out and says so, or each window says
        that two copies are no longer prevented. Nothing of the player's is lost
        and what is in the lock's place stays, or is moved aside whole beside it."""
        def run(home):
            before = self.seed(home)
            lock = home.data / "launcher.lock"
            before.pop("launcher.lock", None)
            if os.path.lexists(lock):
                lock.unlink()
            if kind == "fifo":
                os.mkfifo(lock)
            else:
                lock.mkdir()
                note_file = lock / "the player's note.txt"
                note_file.write_bytes(os.urandom(300))
                before[str(note_file.relative_to(home.data))] = hashlib.sha256(
                    note_file.read_bytes()).hexdigest()
            lost, silent = [], []
            guard_off = ["no longer prevented"]
            kept_out = ["Another copy of Pelmo Launcher is running"]
            first = self.start_windowed(home, guarded=False)
            second = None
            try:
                if not self.wait_for(lambda: first.desktop.windows(first.pid), HUNG_AFTER, first):
                    raise RuntimeError("the first copy showed no window:\n" +
                                       text_of(first.err_path)[-2000:])
                first_said = self.told(first, guard_off)
                second = self.start_windowed(home, guarded=False)
                second_said = self.told(second, guard_off + kept_out, limit=START_WAIT)
                if second_said and any(w in second_said for w in kept_out):
                    note = "the second copy was kept out"
                elif second_said:
                    note = f"both copies run and say so: \"{second_said[:90]}\""
                    if not first_said:
                        silent.append("the first copy ran without the guard and said nothing")
                else:
                    note = "the second copy said nothing"
                    silent.append("the second copy neither was kept out nor said the guard is off")
            finally:
                for proc in (second, first):
                    if proc is not None:
                        self.end_windowed(proc)
                self.leftovers(home)
            is_kind = stat.S_ISFIFO if kind == "fifo" else stat.S_ISDIR
            here = os.path.lexists(lock) and is_kind(os.lstat(lock).st_mode)
            aside = [p for p in lock.parent.glob(lock.name + ".broken-*")
                     if is_kind(os.lstat(p).st_mode)]
            if not here and not aside:
                lost.append(f"the {'pipe' if kind == 'fifo' else 'folder'} at launcher.lock "
                            "was replaced and is kept nowhere")
            lost += self.lost(before, home.data)
            self.settings_kept(home, lost)
            return lost, silent, note
        return run

    # ---- a configured folder that cannot be used -------------------------

    def odd_folder(self, root, state):
        """locations.toml names a folder that is missing, or a file: nothing is
        created behind the player's back and a window tells them."""
        def run(home):
            before = self.seed(home)
            folder = home.root / "chosen" / f"my {root}"
            folder.parent.mkdir()
            content = os.urandom(1000)
            if state == "file":
                folder.write_bytes(content)
            (home.data / "locations.toml").write_text(
                f'initialized = true\n{root} = {json.dumps(str(folder))}\n')
            proc = self.start_windowed(home)
            lost, silent = [], []
            window = self.wait_for(lambda: proc.desktop.windows(proc.pid), HUNG_AFTER, proc)
            said = self.told(proc, [str(folder), folder.name]) if window else None
            if said:
                note = f"told: \"{said[:90]}\""
            elif window:
                note = "a window, but not a word of the folder"
                silent.append(f"no text of the window names {folder}")
            elif proc.poll() is None:
                note = "hung at start"
                silent.append(f"hung: no window within {HUNG_AFTER:.0f} s")
            else:
                note = f"ended with {proc.returncode} and no window"
                silent.append(note)
            if window:
                self.end_windowed(proc)
            else:
                self.stop(proc, limit=5)
            self.leftovers(home)
            if state == "missing" and os.path.lexists(folder):
                made = sorted(str(p.relative_to(folder)) for p in folder.rglob("*"))[:5]
                lost.append(f"the missing folder was created behind the player's back "
                            f"(holding {made})")
            if state == "file":
                if not folder.is_file() or folder.read_bytes() != content:
                    lost.append("the file in the folder's place was changed")
            lost += self.lost(before, home.data, changed_by_player=("locations.toml",))
            return lost, silent, note
        return run
