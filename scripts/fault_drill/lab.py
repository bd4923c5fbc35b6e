"""The drills' lab: fresh homes, runs of the launcher and pelmo-dev in them,
the player's data before and after, and the frame of one drill."""
import contextlib
import hashlib
import json
import os
import random
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from .desktop import Desktop

START_WAIT = 60.0  # seconds a start may take on a loaded machine
# Where a start is expected to stumble (a pipe or a folder where a file should
# be, a folder that cannot be used), how long it may take before it counts as hung.
HUNG_AFTER = 20.0
TOLD_WAIT = 10.0  # seconds the window may take to show its notice once it is up


class Skip(Exception):
    """A drill that cannot run here (no mount, no X server): said, not counted."""


def found(root, pattern):
    """The paths under `root` whose names match `pattern`, as far as they can
    be seen while the launcher may be moving or removing folders: one that
    vanishes during the walk is passed over, never an error of the drill."""
    out = []
    for folder, dirs, files in os.walk(root):  # errors of vanished folders are ignored
        out += [Path(folder) / name for name in dirs + files if Path(name).match(pattern)]
    return out


def text_of(path):
    """The text of a file that may vanish while it is read ("" then)."""
    try:
        return Path(path).read_text(errors="replace")
    except OSError:
        return ""


class Home:
    """A fresh home for one drill: HOME, the XDG folders and TMPDIR."""

    def __init__(self, root):
        self.root = Path(root)
        self.home = self.root / "home"
        self.data_home = self.root / "data"
        self.data = self.data_home / "pelmo"
        for d in (self.home, self.data_home, self.root / "cache", self.root / "config",
                  self.root / "tmp"):
            d.mkdir(parents=True, exist_ok=True)

    def env(self, **extra):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("XDG_", "DBUS_", "PELMO_", "QT_"))}
        env.update({
            "HOME": str(self.home),
            "XDG_DATA_HOME": str(self.data_home),
            "XDG_CACHE_HOME": str(self.root / "cache"),
            "XDG_CONFIG_HOME": str(self.root / "config"),
            "TMPDIR": str(self.root / "tmp"),
            "QT_QPA_PLATFORM": "offscreen",
            "PELMO_LOG": "info",
            # No session bus: the single-instance guard cannot see another copy.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + str(self.root / "no-bus"),
        })
        env.update(extra)
        return env

    def log(self):
        path = self.data / "logs" / "pelmo-launcher.log"
        return path.read_text(errors="replace") if path.exists() else ""

    def logs(self):
        """The texts of the launcher's logs, wherever a move of the launcher
        folder has put them (a copy may be on its way, or half removed)."""
        return [text_of(p) for p in found(self.root, "pelmo-launcher.log")]

    @staticmethod
    def markers_since(before, now, marker="Loaded "):
        """How often MARKER was written to the logs `now` since they were
        `before` (both from logs()). A log that was moved or copied since, whole
        or in part, brings its earlier lines along: those are not counted."""
        count = 0
        for text in now:
            if any(old.startswith(text) for old in before):
                continue  # a copy of an earlier log, or of a part of one
            earlier = max((old for old in before if text.startswith(old)), key=len, default="")
            count += text[len(earlier):].count(marker)
        return count


class Lab:
    """What every drill stands on: the launcher and pelmo-dev of a build, their
    runs in a fresh home, the player's data before and after, and the frame
    that runs one drill and tells its outcome."""

    def __init__(self, build, keep, seed):
        self.build = Path(build).resolve()
        self.launcher = self.build / "app" / "pelmo-launcher"
        self.dev = self.build / "tools" / "pelmo-dev" / "pelmo-dev"
        self.keep = keep
        self.seed_value = seed
        # (name, lost: list[str], silent: list[str], note, the drill's own failure or None)
        self.results = []
        self.skipped = []
        self._desktops = {}  # guarded: (Desktop, its folder)

    def rng(self, name):
        """The random choices of drill `name`, the same again for the same seed."""
        return random.Random(f"{self.seed_value}:{name}")

    def desktop(self):
        """The X display and session bus of the run, started when first needed."""
        return self.desktop_of(True)

    def desktop_of(self, guarded):
        """The X display and session bus of the run, started when first needed;
        one whose bus refuses the single-instance name when not `guarded`."""
        if guarded not in self._desktops:
            root = tempfile.mkdtemp(prefix="drill-desktop-")
            self._desktops[guarded] = (Desktop(root, guarded), root)
        desktop = self._desktops[guarded][0]
        if desktop.error:
            raise Skip(f"no X display with a screen reader here ({desktop.error})")
        return desktop

    def close(self):
        for desktop, root in self._desktops.values():
            desktop.close()
            shutil.rmtree(root, ignore_errors=True)

    # ---- running things -------------------------------------------------

    def start(self, home, **env):
        err_path = home.root / f"launcher-{time.monotonic_ns()}.err"
        logs_before = home.logs()  # before the run can write a line of its own
        with open(err_path, "wb") as err:
            proc = subprocess.Popen([str(self.launcher)], env=home.env(**env), cwd=home.home,
                                    stdout=subprocess.DEVNULL, stderr=err)
        proc.err_path = err_path
        proc.logs_before = logs_before
        return proc

    def wait_started(self, home, proc, marker="Loaded ", limit=START_WAIT):
        """Until this run's own log (its standard error, or the log file that
        may have moved with the launcher folder) shows the window's first
        work, or the run ended."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            if marker in text_of(proc.err_path) or \
                    home.markers_since(getattr(proc, "logs_before", []), home.logs(), marker):
                return True
            if proc.poll() is not None:
                return False
            time.sleep(0.1)
        return False

    def stop(self, proc, limit=60):
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
        try:
            return proc.wait(limit)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            return None

    def run_once(self, home, **env):
        """A start as the player would, to its window, then the session ends it."""
        proc = self.start(home, **env)
        started = self.wait_started(home, proc)
        status = self.stop(proc)
        return started, status

    def dev_run(self, home, *args, timeout=120, **env):
        return subprocess.run([str(self.dev), *args], env=home.env(**env), cwd=home.home,
                              capture_output=True, text=True, timeout=timeout)

    # ---- the player's data ----------------------------------------------

    def seed(self, home):
        """Settings of the player's own, two accounts, two instances with content."""
        started, _ = self.run_once(home)
        if not started:
            raise RuntimeError("the launcher did not start in a fresh home:\n" + home.log())
        config = home.data / "config.toml"
        text = config.read_text()
        text = text.replace("setup_completed = false", "setup_completed = true")
        text = text.replace('palette = "Mocha"', 'palette = "Latte"')
        text = text.replace("max_memory = 2048", "max_memory = 6144")
        text = text.replace('extra_jvm_args = ""', 'extra_jvm_args = "-XX:+UseZGC -Dplayer=mine"')
        text = text.replace("max_connections = 100", "max_connections = 17")
        config.write_text(text)
        accounts = home.data / "accounts"
        accounts.mkdir(exist_ok=True)
        (accounts / "offline.json").write_text(json.dumps([
            {"name": "Steve", "uuid": "8667ba71-b85a-4004-af54-457a9734eed7"},
            {"name": "Alex", "uuid": "ec561538-f3fd-461d-aff5-086b22154bce"},
        ]))
        for name in ("Alpha", "Beta"):
            inst = home.data / "instances" / name
            (inst / "mods").mkdir(parents=True, exist_ok=True)
            (inst / "instance.toml").write_text(
                f'name = "{name}"\n\n[runtime]\nminecraft = "1.20.1"\n')
            for i in range(3):
                (inst / "mods" / f"mod-{name}-{i}.jar").write_bytes(os.urandom(4096 + i))
            save = inst / ".minecraft" / "saves" / f"World {name}"
            save.mkdir(parents=True, exist_ok=True)
            (save / "level.dat").write_bytes(os.urandom(2048))
            (save / "region").mkdir(exist_ok=True)
            (save / "region" / "r.0.0.mca").write_bytes(os.urandom(65536))
        return self.snapshot(home.data)

    @staticmethod
    def snapshot(*roots):
        """Every player file under `roots`: {relative path: digest}."""
        out = {}
        for root in roots:
            root = Path(root)
            if not root.exists():
                continue
            for path in root.rglob("*"):
                rel = path.relative_to(root)
                if rel.parts and rel.parts[0] in ("logs", "cache"):
                    continue
                if path.is_symlink() or not path.is_file():
                    continue
                out[str(rel)] = hashlib.sha256(path.read_bytes()).hexdigest()
        return out

    @staticmethod
    def visible(rel):
        parts = Path(rel).parts
        return not any(p.startswith(".pelmo-moving") for p in parts) and \
            not parts[-1].endswith(".part")

    def lost(self, before, *roots, changed_by_player=()):
        """The files of `before` whose bytes are nowhere visible under `roots`."""
        after = self.snapshot(*roots)
        kept = {digest for rel, digest in after.items() if self.visible(rel)}
        missing = []
        for rel, digest in before.items():
            # The launcher rewrites these itself (the settings gain the current
            # account, the list its view); what the player set in the settings
            # is checked value by value (settings_kept).
            if rel in changed_by_player or rel in ("config.toml", "instance_view.json"):
                continue
            if digest not in kept:
                missing.append(rel)
        return missing

    # ---- the drills ------------------------------------------------------

    def drill(self, name, fn):
        with tempfile.TemporaryDirectory(prefix=f"drill-{name}-") as tmp:
            home = Home(tmp)
            silent, failed = [], None
            try:
                outcome = fn(home)
                lost, note = outcome[0], outcome[-1]
                if len(outcome) == 3:
                    silent = outcome[1]
            except Skip as why:
                self.skipped.append(name)
                print(f"skip {name}: {why}")
                self.leftovers(home)
                return
            except Exception as error:  # the drill's own failure: it says nothing of the data
                lost, note = [], ""
                failed = f"{type(error).__name__}: {error}"
            finally:
                self.leftovers(home)
                self.unmount_all(home)
            self.results.append((name, lost, silent, note, failed))
            mark = "FAILED" if failed else "LOST" if lost else "SILENT" if silent else "ok"
            print(f"{mark:6} {name}{': ' + note if note else ''}")
            if failed:
                print(f"         the drill could not run: {failed}")
            for item in lost:
                print(f"         lost: {item}")
            for item in silent:
                print(f"         silent: {item}")
            sys.stdout.flush()
            if (lost or silent or failed) and self.keep:
                kept = Path(tempfile.mkdtemp(prefix=f"drill-{name}-kept-"))
                shutil.copytree(tmp, kept, dirs_exist_ok=True, symlinks=True,
                                ignore_dangling_symlinks=True,
                                copy_function=lambda a, b: None if stat.S_ISFIFO(
                                    os.lstat(a).st_mode) else shutil.copy2(a, b))
                print(f"         kept for a look: {kept}")

    def leftovers(self, home):
        """Ends the copies of the launcher that a drill left running in its home
        (a start that hung, a copy a restart started), by their process ids, and
        waits until they are gone: a copy still dying holds the data folder's
        lock, and the drill's next start would be kept out by it."""
        wanted = f"HOME={home.home}".encode()
        killed = []
        for entry in Path("/proc").iterdir():
            if not entry.name.isdigit() or int(entry.name) == os.getpid():
                continue
            try:
                if wanted not in (entry / "environ").read_bytes().split(b"\0"):
                    continue
                exe = os.readlink(entry / "exe")
            except OSError:
                continue
            if Path(exe).name.startswith(("pelmo-launcher", "pelmo-dev")):
                with contextlib.suppress(ProcessLookupError):
                    os.kill(int(entry.name), signal.SIGKILL)
                    killed.append(entry)

        def ended(entry):  # gone, or a zombie that holds nothing any more
            stat_line = text_of(entry / "stat")
            return not stat_line or stat_line.rpartition(")")[2].split()[0] == "Z"
        if killed:
            self.wait_for(lambda: all(ended(e) for e in killed), 30)

    @staticmethod
    def unmount_all(home):
        """Whatever a drill mounted in its home goes with it."""
        mounts = Path("/proc/self/mounts").read_text().splitlines()
        for line in reversed(mounts):
            point = line.split()[1].replace("\\040", " ")
            if point.startswith(str(home.root) + "/"):
                subprocess.run(["umount", "-l", point], capture_output=True)

    @contextlib.contextmanager
    def tmpfs(self, point, size="64m"):
        """A tmpfs of `size` at `point` (a second file system), or the drill is skipped."""
        point.mkdir(parents=True, exist_ok=True)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs",
                                  str(point)], capture_output=True, text=True)
        if mounted.returncode != 0:
            raise Skip("mounting a tmpfs is not allowed here: " + mounted.stderr.strip())
        try:
            yield point
        finally:
            subprocess.run(["umount", "-l", str(point)], capture_output=True)

    def settings_kept(self, home, lost):
        """The settings the player set are what the next run uses."""
        out = self.dev_run(home, "config", str(home.data / "config.toml"))
        if out.returncode != 0:
            lost.append("config.toml does not read: " + out.stderr.strip())
            return
        settings = json.loads(out.stdout)
        want = {("launch", "max_memory"): 6144, ("appearance", "palette"): "Latte",
                ("setup_completed",): True, ("download", "max_connections"): 17}
        for keys, value in want.items():
            got = settings
            for k in keys:
                got = got.get(k) if isinstance(got, dict) else None
            if got != value:
                lost.append(f"setting {'.'.join(keys)} is {got!r}, the player set {value!r}")

    # ---- helpers of the newer drills --------------------------------------

    def where(self, home):
        """The layout the next start uses (the folders may have moved)."""
        out = self.dev_run(home, "paths", timeout=60)
        if out.returncode != 0:
            raise RuntimeError("pelmo-dev paths failed: " + out.stderr.strip())
        return json.loads(out.stdout)

    def settings_kept_at(self, home, lost):
        """settings_kept, wherever a move put the launcher folder."""
        config = Path(self.where(home)["config_file"])
        out = self.dev_run(home, "config", str(config))
        if out.returncode != 0:
            lost.append(f"{config} does not read: " + out.stderr.strip())
            return
        settings = json.loads(out.stdout)
        if settings.get("launch", {}).get("max_memory") != 6144 or \
                settings.get("appearance", {}).get("palette") != "Latte":
            lost.append(f"the settings the player set are gone from {config}")

    def hidden_after(self, roots):
        return [f"hidden after recovery: {p}" for root in roots if Path(root).exists()
                for p in Path(root).rglob(".pelmo-moving*")]

    def start_windowed(self, home, guarded=True, **env):
        """The launcher on the drill's X display, as a desktop starts it."""
        desktop = self.desktop_of(guarded)
        proc = self.start(home, **desktop.env(), **env)
        proc.desktop = desktop
        return proc

    @staticmethod
    def first_line(proc, limit):
        """The first line of `proc`'s standard output, or b"" after `limit` s."""
        import select
        if select.select([proc.stdout], [], [], limit)[0]:
            return proc.stdout.readline()
        return b""

    @staticmethod
    def wait_for(check, limit, proc=None, step=0.1):
        """Until `check()` gives something true (returned), the time is up or
        `proc` ended (None then)."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            got = check()
            if got:
                return got
            if proc is not None and proc.poll() is not None:
                return check() or None
            time.sleep(step)
        return None

    def told(self, proc, words, limit=TOLD_WAIT):
        """The first text of the launcher's windows that names one of `words`."""
        def mention():
            for text in proc.desktop.reader.texts(pid=proc.pid):
                if any(w in text for w in words):
                    return text
            return None
        return self.wait_for(mention, limit, proc, step=0.25)

    def end_windowed(self, proc):
        """Closes the windows as the player would, then ends what is left."""
        for window in proc.desktop.windows(proc.pid):
            proc.desktop.close_window(window)
        with contextlib.suppress(subprocess.TimeoutExpired):
            return proc.wait(20)
        return self.stop(proc, limit=10)
