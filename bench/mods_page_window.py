#!/usr/bin/env python3
"""The mods page's opening in the real window: the built launcher on an X
display of its own (Xvfb with openbox, as scripts/fault-drill starts it), a home
with one instance of COUNT mod jars (each with its own 64 x 64 icon), the mod
caches empty (cold: the first opening after the mods were added) or filled by
an opening before (warm). Each run starts the launcher, waits until the window
rests after its start, clicks "Mods" as a screen reader does, and waits until
the process has used no CPU time for QUIET seconds (past the window's quiet
wait and its release of memory). Prints per run and as medians with their
range: the peak resident size from the click on (VmHWM, reset at the click),
the settled size, their ratio (the reference is the run's own settled size),
the time from the click to the last CPU activity, and the machine's load.

usage: bench/mods_page_window.py LAUNCHER COUNT cold|warm RUNS
  e.g. bench/mods_page_window.py build/app/pelmo-launcher 5000 cold 5
Not run by bench/run: it needs Xvfb, openbox, wmctrl and the accessibility bus.
"""
import json
import os
import random
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zipfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "scripts"))
from fault_drill.desktop import Desktop  # noqa: E402
from fault_drill.lab import Home  # noqa: E402

QUIET = 4.0
TICK = os.sysconf("SC_CLK_TCK")


def png(rng):
    raw = b"".join(b"\x00" + rng.randbytes(64 * 4) for _ in range(64))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 64, 64, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def write_mods(mods, count):
    rng = random.Random(count)
    mods.mkdir(parents=True, exist_ok=True)
    for i in range(count):
        meta = {"schemaVersion": 1, "id": f"mod{i}", "version": "1.0.0", "name": f"Mod {i}",
                "description": "A mod that does things", "icon": "assets/icon.png",
                "authors": ["someone"], "depends": {"minecraft": "1.20.x"}}
        with zipfile.ZipFile(mods / f"mod-{i}.jar", "w", zipfile.ZIP_DEFLATED) as jar:
            jar.writestr("fabric.mod.json", json.dumps(meta))
            jar.writestr("assets/icon.png", png(rng))


def status_kb(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key):
                return int(line.split()[1])
    return 0


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def wait_rest(pid, quiet=QUIET, limit=300):
    """Until the process has used no CPU time for `quiet` seconds; the time of
    its last activity."""
    last, active = cpu_ticks(pid), time.monotonic()
    end = time.monotonic() + limit
    while time.monotonic() < end:
        time.sleep(0.05)
        now = cpu_ticks(pid)
        if now != last:
            last, active = now, time.monotonic()
        elif time.monotonic() - active >= quiet:
            return active
    raise RuntimeError("the launcher did not come to rest")


def mod_cache(home):
    return [p.parent for p in home.root.rglob("local.json")]


def one_run(launcher, desktop, home, cold):
    if cold:
        for cache in mod_cache(home):
            shutil.rmtree(cache)
    env = home.env(**desktop.env())
    env["PELMO_LOG"] = "warn"
    proc = subprocess.Popen([launcher], env=env, cwd=home.home, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        end = time.monotonic() + 60
        while "Mods" not in desktop.reader.texts(pid=proc.pid):
            if time.monotonic() > end or proc.poll() is not None:
                raise RuntimeError("no Mods button")
            time.sleep(0.3)
        wait_rest(proc.pid)
        before = status_kb(proc.pid, "VmRSS:")
        with open(f"/proc/{proc.pid}/clear_refs", "w") as f:
            f.write("5")
        clicked = time.monotonic()
        if not desktop.reader.press("Mods"):
            raise RuntimeError("Mods did not press")
        rest = wait_rest(proc.pid)
        peak = status_kb(proc.pid, "VmHWM:")
        settled = status_kb(proc.pid, "VmRSS:")
        return before, peak, settled, rest - clicked
    finally:
        os.killpg(proc.pid, signal.SIGTERM)
        try:
            proc.wait(20)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()


def main():
    if len(sys.argv) != 5 or sys.argv[3] not in ("cold", "warm"):
        sys.exit(__doc__)
    launcher = str(Path(sys.argv[1]).resolve())
    count, mode, runs = int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
    root = Path(tempfile.mkdtemp(prefix="mods-page-window-"))
    desktop = Desktop(root / "desktop")
    if desktop.error:
        sys.exit("no desktop: " + desktop.error)
    try:
        home = Home(root / "home")
        # A first start writes the settings; the setup counts as done.
        env = home.env(**desktop.env())
        proc = subprocess.Popen([launcher], env=env, cwd=home.home, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)
        end = time.monotonic() + 60
        while not (home.data / "config.toml").exists() and time.monotonic() < end:
            time.sleep(0.2)
        time.sleep(2)
        os.killpg(proc.pid, signal.SIGTERM)
        proc.wait(20)
        config = home.data / "config.toml"
        config.write_text(config.read_text().replace("setup_completed = false",
                                                     "setup_completed = true"))
        inst = home.data / "instances" / "Big"
        inst.mkdir(parents=True, exist_ok=True)
        (inst / "instance.toml").write_text(
            'name = "Big"\n\n[runtime]\nminecraft = "1.20.1"\nmod_loader_type = "Fabric"\n'
            'mod_loader_version = "0.15.0"\n')
        write_mods(inst / "mods", count)
        if mode == "warm":
            one_run(launcher, desktop, home, cold=True)
        figures = []
        for _ in range(runs):
            before, peak, settled, seconds = one_run(launcher, desktop, home, cold=mode == "cold")
            figures.append((peak / settled, peak, settled, seconds, before))
            print(f"  {count} mods {mode}: before {before / 1024:.1f} MiB, peak {peak / 1024:.1f}"
                  f" MiB, settled {settled / 1024:.1f} MiB, peak / settled {peak / settled:.3f},"
                  f" click to rest {seconds:.2f} s", flush=True)
        ratios = [f[0] for f in figures]
        peaks = [f[1] / 1024 for f in figures]
        settleds = [f[2] / 1024 for f in figures]
        times = [f[3] for f in figures]
        print(f"{launcher}: {count} mods, {mode} cache: peak "
              f"{statistics.median(peaks):.1f} MiB ({min(peaks):.1f}-{max(peaks):.1f}), settled "
              f"{statistics.median(settleds):.1f} MiB ({min(settleds):.1f}-{max(settleds):.1f}), "
              f"peak / settled {statistics.median(ratios):.3f} ({min(ratios):.3f}-{max(ratios):.3f}),"
              f" click to rest {statistics.median(times):.2f} s ({min(times):.2f}-{max(times):.2f});"
              f" median of {runs} runs; load {open('/proc/loadavg').read().strip()}", flush=True)
    finally:
        desktop.close()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
