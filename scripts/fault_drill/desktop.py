"""The drills' desktop: an X display with a window manager and a session bus,
and a small D-Bus client that reads the launcher's windows as a screen reader does."""
import contextlib
import os
import shutil
import signal
import socket
import struct
import subprocess
import time
from pathlib import Path

from . import ROOT

# ---- a small D-Bus client, to read the window as a screen reader does ----


class DBusError(Exception):
    pass


def _align(n, a):
    return (n + a - 1) // a * a


_ALIGN = {"y": 1, "b": 4, "n": 2, "q": 2, "i": 4, "u": 4, "x": 8, "t": 8, "d": 8, "h": 4,
          "s": 4, "o": 4, "g": 1, "a": 4, "(": 8, "{": 8, "v": 1}
_FIXED = {"y": "B", "b": "I", "n": "h", "q": "H", "i": "i", "u": "I", "x": "q", "t": "Q",
          "d": "d", "h": "I"}


def _one_type(sig, at):
    """The end of the complete type that starts at `at`."""
    c = sig[at]
    if c == "a":
        return _one_type(sig, at + 1)
    if c in "({":
        close = ")" if c == "(" else "}"
        at += 1
        while sig[at] != close:
            at = _one_type(sig, at)
        return at + 1
    return at + 1


def _types(sig):
    out, at = [], 0
    while at < len(sig):
        end = _one_type(sig, at)
        out.append(sig[at:end])
        at = end
    return out


class _Writer:
    def __init__(self):
        self.buf = bytearray()

    def pad(self, a):
        self.buf += b"\0" * (_align(len(self.buf), a) - len(self.buf))

    def put(self, t, value):
        c = t[0]
        self.pad(_ALIGN[c])
        if c in _FIXED:
            self.buf += struct.pack("<" + _FIXED[c], int(value) if c == "b" else value)
        elif c in "so":
            raw = value.encode()
            self.buf += struct.pack("<I", len(raw)) + raw + b"\0"
        elif c == "g":
            raw = value.encode()
            self.buf += bytes([len(raw)]) + raw + b"\0"
        elif c == "v":
            sig, inner = value
            self.put("g", sig)
            self.put(sig, inner)
        elif c == "a":
            at = len(self.buf)
            self.buf += b"\0\0\0\0"
            self.pad(_ALIGN[t[1]])
            start = len(self.buf)
            for item in value:
                self.put(t[1:], item)
            struct.pack_into("<I", self.buf, at, len(self.buf) - start)
        elif c in "({":
            for sub, item in zip(_types(t[1:-1]), value):
                self.put(sub, item)


class _Reader:
    def __init__(self, data, at=0):
        self.data, self.at = data, at

    def get(self, t):
        c = t[0]
        self.at = _align(self.at, _ALIGN[c])
        if c in _FIXED:
            fmt = "<" + _FIXED[c]
            (value,) = struct.unpack_from(fmt, self.data, self.at)
            self.at += struct.calcsize(fmt)
            return bool(value) if c == "b" else value
        if c in "so":
            (n,) = struct.unpack_from("<I", self.data, self.at)
            value = self.data[self.at + 4:self.at + 4 + n].decode(errors="replace")
            self.at += 4 + n + 1
            return value
        if c == "g":
            n = self.data[self.at]
            value = self.data[self.at + 1:self.at + 1 + n].decode()
            self.at += 1 + n + 1
            return value
        if c == "v":
            sig = self.get("g")
            return self.get(sig)
        if c == "a":
            (n,) = struct.unpack_from("<I", self.data, self.at)
            self.at += 4
            self.at = _align(self.at, _ALIGN[t[1]])
            end = self.at + n
            items = []
            while self.at < end:
                items.append(self.get(t[1:]))
            return dict(items) if t[1] == "{" else items
        if c in "({":
            return tuple(self.get(sub) for sub in _types(t[1:-1]))
        raise DBusError(f"cannot read type {t}")


class DBus:
    """One connection to a bus; calls may be sent in a batch and their replies
    collected together, so a walk over a tree costs one round trip a level."""

    def __init__(self, address, timeout=10.0):
        self.serial = 0
        self.replies = {}
        self.sock = None
        for part in address.split(";"):
            kind, _, rest = part.partition(":")
            params = dict(p.split("=", 1) for p in rest.split(",") if "=" in p)
            if kind != "unix":
                continue
            path = params.get("path")
            if path is None and "abstract" in params:
                path = "\0" + params["abstract"]
            if path is None:
                continue
            self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            self.sock.settimeout(timeout)
            self.sock.connect(path)
            break
        if self.sock is None:
            raise DBusError(f"no address to connect to in {address}")
        self.sock.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() + b"\r\n")
        line = b""
        while not line.endswith(b"\r\n"):
            line += self.sock.recv(1)
        if not line.startswith(b"OK"):
            raise DBusError(f"the bus refused us: {line!r}")
        self.sock.sendall(b"BEGIN\r\n")
        self.buffer = b""
        self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello")

    def close(self):
        with contextlib.suppress(OSError):
            self.sock.close()

    def send(self, dest, path, iface, member, sig="", args=()):
        self.serial += 1
        body = _Writer()
        for t, a in zip(_types(sig), args):
            body.put(t, a)
        fields = [(1, ("o", path)), (2, ("s", iface)), (3, ("s", member)), (6, ("s", dest))]
        if sig:
            fields.append((8, ("g", sig)))
        head = _Writer()
        head.buf += b"l\x01\x00\x01" + struct.pack("<II", len(body.buf), self.serial)
        head.put("a(yv)", fields)
        head.pad(8)
        self.sock.sendall(bytes(head.buf) + bytes(body.buf))
        return self.serial

    def _read_message(self):
        def need(n):
            while len(self.buffer) < n:
                chunk = self.sock.recv(65536)
                if not chunk:
                    raise DBusError("the bus went away")
                self.buffer += chunk
        need(16)
        body_len, _, fields_len = struct.unpack_from("<III", self.buffer, 4)
        head_end = _align(16 + fields_len, 8)
        need(head_end + body_len)
        kind = self.buffer[1]
        fields = dict(_Reader(self.buffer, 12).get("a(yv)"))
        body = self.buffer[head_end:head_end + body_len]
        self.buffer = self.buffer[head_end + body_len:]
        values = _Reader(body).get("(" + fields[8] + ")") if 8 in fields else ()
        return kind, fields, values

    def wait(self, serial):
        while serial not in self.replies:
            kind, fields, values = self._read_message()
            if kind in (2, 3) and 5 in fields:
                self.replies[fields[5]] = (kind, fields, values)
        kind, fields, values = self.replies.pop(serial)
        if kind == 3:
            raise DBusError(f"{fields.get(4)}: {values[0] if values else ''}")
        return values

    def call(self, *args, **kwargs):
        return self.wait(self.send(*args, **kwargs))

    def get_property(self, dest, path, iface, name):
        return self.call(dest, path, "org.freedesktop.DBus.Properties", "Get", "ss",
                         (iface, name))[0]


ACCESSIBLE = "org.a11y.atspi.Accessible"
STATE_SHOWING = 25


class ScreenReader:
    """The accessibility tree of the programs on a session bus."""

    def __init__(self, session_address):
        session = DBus(session_address)
        try:
            session.call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                         "Set", "ssv", ("org.a11y.Status", "IsEnabled", ("b", True)))
            (self.address,) = session.call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                           "GetAddress")
        finally:
            session.close()

    def nodes(self, application="pelmo-launcher", pid=None):
        """[(name, role, showing)] of every node of the application's windows
        (of process `pid` only, when given: two copies may be up at once)."""
        bus = DBus(self.address)
        try:
            (apps,) = bus.call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                               ACCESSIBLE, "GetChildren")
            level = []
            for ref in apps:
                with contextlib.suppress(DBusError):
                    if bus.get_property(*ref, ACCESSIBLE, "Name") != application:
                        continue
                    if pid is None or bus.call(
                            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                            "GetConnectionUnixProcessID", "s", (ref[0],))[0] == pid:
                        level.append(ref)
            out, seen = [], set()
            while level:
                asks = []
                for ref in level:
                    asks.append((
                        bus.send(*ref, "org.freedesktop.DBus.Properties", "Get", "ss",
                                 (ACCESSIBLE, "Name")),
                        bus.send(*ref, ACCESSIBLE, "GetRoleName"),
                        bus.send(*ref, ACCESSIBLE, "GetState"),
                        bus.send(*ref, ACCESSIBLE, "GetChildren")))
                following = []
                for ref, serials in zip(level, asks):
                    try:
                        name, role, state, children = (bus.wait(s)[0] for s in serials)
                    except DBusError:
                        continue  # the node went away while it was read
                    showing = bool(state and (state[0] >> STATE_SHOWING) & 1)
                    out.append((ref, name, role, showing))
                    for child in children:
                        if child not in seen:
                            seen.add(child)
                            following.append(child)
                level = following
            return out
        finally:
            bus.close()

    def texts(self, application="pelmo-launcher", pid=None):
        """Every text the application's windows show (those of process `pid`)."""
        try:
            return [name for _, name, _, showing in self.nodes(application, pid)
                    if showing and name]
        except (DBusError, OSError):
            return []

    def press(self, label, application="pelmo-launcher"):
        """Presses the showing button named `label`; whether there was one."""
        try:
            for ref, name, role, showing in self.nodes(application):
                if name == label and showing and role in ("push button", "button"):
                    bus = DBus(self.address)
                    try:
                        bus.call(*ref, "org.a11y.atspi.Action", "DoAction", "i", (0,))
                    finally:
                        bus.close()
                    return True
        except (DBusError, OSError):
            pass
        return False


class Desktop:
    """An X display of the drill's own with a window manager (so a window can be
    closed as a desktop closes it), and a session bus with the accessibility
    bus on it (so the drill reads what the window says, as a screen reader)."""

    def __init__(self, root, guarded=True):
        self.root = Path(root)
        # Unguarded: the bus refuses the launcher its single-instance name, so
        # each copy runs without that guard, as where the bus cannot be used,
        # and only the data folder's lock keeps a second copy out.
        self.guarded = guarded
        self.procs = []
        self.display = None
        self.bus_address = None
        self.reader = None
        self.error = None
        try:
            self._start()
        except Exception as error:  # the drills that need a window are skipped then
            self.error = str(error)
            self.close()

    def _spawn(self, argv, **kwargs):
        proc = subprocess.Popen(argv, start_new_session=True, **kwargs)
        self.procs.append(proc)
        return proc

    def _start(self):
        for tool in ("Xvfb", "openbox", "dbus-daemon", "wmctrl"):
            if shutil.which(tool) is None:
                raise RuntimeError(f"{tool} is not installed")
        read_fd, write_fd = os.pipe()
        xvfb = self._spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x900x24",
                            "-nolisten", "tcp"], pass_fds=(write_fd,),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        end = time.monotonic() + 20
        os.set_blocking(read_fd, False)
        while not number.endswith(b"\n") and time.monotonic() < end:
            with contextlib.suppress(BlockingIOError):
                number += os.read(read_fd, 16)
            if xvfb.poll() is not None:
                break
            time.sleep(0.02)
        os.close(read_fd)
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        wm_home = self.root / "wm"
        (wm_home / "config").mkdir(parents=True, exist_ok=True)
        ready = self.root / "wm-ready"
        self._spawn(["openbox", "--sm-disable", "--startup", f"touch {ready}"],
                    env=dict(os.environ, DISPLAY=self.display, HOME=str(wm_home),
                             XDG_CONFIG_HOME=str(wm_home / "config")),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.monotonic() + 20
        while not ready.exists() and time.monotonic() < end:
            time.sleep(0.05)
        if not ready.exists():
            raise RuntimeError("openbox did not start")
        config = ROOT / "testing" / "private-session-bus.conf"
        if not self.guarded:
            refusing = self.root / "bus-without-the-guard.conf"
            refusing.write_text(config.read_text().replace(
                "</busconfig>", '  <policy context="mandatory">\n'
                '    <deny own="net.pelmo.pelmo-launcher.SingleInstance"/>\n'
                "  </policy>\n</busconfig>"))
            config = refusing
        bus = self._spawn(["dbus-daemon", "--nofork", "--print-address=1", "--config-file",
                           str(config)],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.bus_address = bus.stdout.readline().strip()
        if not self.bus_address:
            raise RuntimeError("the session bus did not start")
        # The accessibility bus is started by the session bus when asked for;
        # the private bus starts no service of the machine, so start it here.
        launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher",
                                     "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                         if os.access(p, os.X_OK)), None)
        if launcher is None:
            raise RuntimeError("at-spi-bus-launcher is not installed")
        self._spawn([launcher], env=dict(os.environ, DISPLAY=self.display,
                                         DBUS_SESSION_BUS_ADDRESS=self.bus_address),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.monotonic() + 20
        while True:
            try:
                self.reader = ScreenReader(self.bus_address)
                break
            except (DBusError, OSError) as error:
                if time.monotonic() > end:
                    raise RuntimeError(f"no accessibility bus: {error}") from error
                time.sleep(0.1)

    def env(self):
        return {"DISPLAY": self.display, "DBUS_SESSION_BUS_ADDRESS": self.bus_address,
                "QT_QPA_PLATFORM": "xcb", "QT_QUICK_BACKEND": "software",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                # The window's texts are read in English.
                "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": ""}

    def windows(self, pid):
        """The ids of the windows that process `pid` shows."""
        listed = subprocess.run(["wmctrl", "-lp"], env=dict(os.environ, DISPLAY=self.display),
                                capture_output=True, text=True, timeout=20).stdout
        return [line.split()[0] for line in listed.splitlines()
                if len(line.split()) > 2 and line.split()[2] == str(pid)]

    def close_window(self, window):
        """What the window manager does for the window's close button."""
        subprocess.run(["wmctrl", "-i", "-c", window], env=dict(os.environ, DISPLAY=self.display),
                       capture_output=True, timeout=20)

    def close(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(proc.pid, signal.SIGTERM)
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    with contextlib.suppress(ProcessLookupError):
                        os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait()
        self.procs = []
