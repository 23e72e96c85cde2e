"""A virtual desktop for the tests of the real game window: an Xvfb server whose screen is read
from the file Xvfb keeps of it, the game started on it, and xdotool to move, click and type."""

import json
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

# Long enough for a slow machine to start the game; no test waits this long unless it fails.
PATIENCE_S = 60


def wait_until(what, check, patience=PATIENCE_S):
    """Polls `check` until it answers something true, and answers that; fails naming `what`."""
    deadline = time.monotonic() + patience
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting: {what}")
        time.sleep(0.05)


class Screen:
    """One frame of the virtual screen, as 0xRRGGBB pixels."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        bits, self.stride = fields[11], fields[12]
        colours = fields[19]
        if bits != 32:
            raise AssertionError(f"the virtual screen has {bits} bits a pixel, not 32")
        if (fields[7] == 0) != (sys.byteorder == "little"):
            raise AssertionError("the virtual screen's byte order is not this machine's")
        self.width, self.height = width, height
        start = header_size + 12 * colours
        self.words = memoryview(data[start:start + self.stride * height]).cast("I")
        self.per_row = self.stride // 4

    def at(self, x, y):
        return self.words[y * self.per_row + x] & 0xFFFFFF

    def samples(self, rect, step=2):
        x0, y0, w, h = rect
        for y in range(max(y0, 0), min(y0 + h, self.height), step):
            for x in range(max(x0, 0), min(x0 + w, self.width), step):
                yield x, y, self.at(x, y)

    def count(self, rect, colour, step=2, tolerance=24):
        """How many sampled pixels of rect (x, y, w, h) are within tolerance of colour."""
        return sum(1 for _, _, c in self.samples(rect, step) if near(c, colour, tolerance))

    def box(self, rect, colour, step=2, tolerance=24):
        """The bounding box (x, y, w, h) of the sampled pixels of rect near colour, or None."""
        xs, ys = [], []
        for x, y, c in self.samples(rect, step):
            if near(c, colour, tolerance):
                xs.append(x)
                ys.append(y)
        if not xs:
            return None
        return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1

    def save_png(self, path, rect=None):
        """Writes rect (the whole screen by default) as a PNG, for a person to look at."""
        x0, y0, w, h = rect or (0, 0, self.width, self.height)
        rows = bytearray()
        for y in range(y0, y0 + h):
            rows.append(0)
            for x in range(x0, x0 + w):
                rows += self.at(x, y).to_bytes(3, "big")

        def chunk(kind, body):
            raw = kind + body
            return struct.pack(">I", len(body)) + raw + struct.pack(">I", zlib.crc32(raw))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 6)))
            f.write(chunk(b"IEND", b""))


def near(a, b, tolerance):
    return all(abs((a >> s & 255) - (b >> s & 255)) <= tolerance for s in (16, 8, 0))


def fit(window_w, window_h, picture_w=720, picture_h=1280):
    """Where a picture of that shape lies in the window when it keeps its shape, centred:
    (x, y, w, h) in window pixels."""
    scale = min(window_w / picture_w, window_h / picture_h)
    w, h = round(picture_w * scale), round(picture_h * scale)
    return (window_w - w) // 2, (window_h - h) // 2, w, h


class Desktop:
    """An Xvfb server of width x height pixels, stopped at the end of the `with` block."""

    def __init__(self, width=1280, height=1024):
        self.folder = tempfile.mkdtemp(prefix="pindo-desktop-")
        self.log = open(os.path.join(self.folder, "Xvfb.log"), "w+")
        # Servers that pick their own display number at the same moment may both report the
        # same one; a number drawn from a wide range is taken by one server alone, and a taken
        # one makes the server stop, so another is tried.
        for _ in range(20):
            number = random.randrange(1000, 60000)
            if self._serve(number, width, height):
                break
        else:
            raise AssertionError("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=f":{number}")
        self.env.pop("WAYLAND_DISPLAY", None)
        wait_until("a client's first connection to Xvfb", self._accepts, patience=20)

    def _accepts(self):
        return subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                              capture_output=True).returncode == 0

    def _serve(self, number, width, height):
        read, write = os.pipe()
        # -noreset: by default the server resets whenever its last client leaves, and a reset
        # drops every connection still in its setup, so a game connecting just as a probe of
        # ours (xdotool, xprop) leaves would fail with "x11 not available".
        self.server = subprocess.Popen(
            ["Xvfb", f":{number}", "-displayfd", str(write), "-screen", "0",
             f"{width}x{height}x24", "-fbdir", self.folder, "-nolisten", "tcp", "-noreset"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=self.log)
        os.close(write)
        with os.fdopen(read) as pipe:
            ready = pipe.readline().strip() == str(number)
        if not ready:
            self.server.kill()
            self.server.wait()
        return ready

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.server.terminate()
        self.server.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def screen(self):
        return Screen(os.path.join(self.folder, "Xvfb_screen0"))

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                              text=True)
        if done.returncode != 0:
            raise AssertionError(f"xdotool {' '.join(map(str, args))}: {done.stderr.strip()}")
        return done.stdout

    def window(self, name, process=None):
        """The id of the first window of that name, once it is shown; fails at once when
        process, the program that is to show it, ends first."""
        def shown():
            if process and process.poll() is not None:
                out, err = process.communicate()
                raise AssertionError(f"the program ended ({process.returncode}) before showing "
                                     f"a window named {name!r}: {out}{err}")
            return self._find(name)
        try:
            return wait_until(f"a window named {name!r}", shown)
        except AssertionError as failure:
            raise AssertionError(f"{failure}; the windows shown: {self._titles()}") from None

    def _find(self, name):
        return next((window for window, title in self._titles() if title == name), None)

    def _titles(self):
        # Every window, then its title: a title set only as _NET_WM_NAME (SDL's message box)
        # escapes xdotool's search by name.
        done = subprocess.run(["xdotool", "search", "--class", ".*"], env=self.env,
                              capture_output=True, text=True)
        return [(window, subprocess.run(["xdotool", "getwindowname", window], env=self.env,
                                        capture_output=True, text=True).stdout.strip())
                for window in done.stdout.split()]

    def geometry(self, window):
        """(x, y, w, h) of the window on the screen."""
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]


def start(command, desktop, home, extra_env=None):
    """Starts command (a program, or a list of it and its arguments) on the desktop with HOME
    (and the data folder) at home."""
    # X11 alone: where it fails, SDL would quietly draw off screen instead.
    env = dict(desktop.env, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
               SDL_VIDEODRIVER="x11")
    env.pop("PINDO_MATHS_ASSET_DIR", None)
    env.update(extra_env or {})
    command = [command] if isinstance(command, str) else command
    return subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True)


def hiding(folder, command):
    """command run where folder looks empty (an empty file system mounted over it, seen by that
    process alone), so that nothing there can be found by it."""
    return ["unshare", "--mount", "--map-root-user", "sh", "-c",
            'mount -t tmpfs hidden "$0" && exec "$@"', folder, *command]


def layout(driver, commands, names):
    """The bounds (x, y, w, h, in stage units) of the named objects after the driver has run
    commands on the game: the window shows the same 720 x 1280 picture."""
    script = "\n".join([*commands, "tree", "quit"]) + "\n"
    done = subprocess.run([driver], input=script, capture_output=True, text=True, check=True)
    tree = json.loads(done.stdout.splitlines()[-2])["tree"]
    found = {}

    def walk(node):
        if node.get("name") in names and node.get("visible") and node["name"] not in found:
            found[node["name"]] = node["bounds"]
        for child in node.get("children", []):
            walk(child)

    walk(tree)
    missing = set(names) - set(found)
    if missing:
        raise AssertionError(f"the driver shows no {sorted(missing)}")
    return found


class Picture:
    """Where the game's picture lies on the screen inside a window of geometry (x, y, w, h)."""

    def __init__(self, geometry):
        wx, wy, ww, wh = geometry
        fx, fy, self.w, self.h = fit(ww, wh)
        self.x, self.y = wx + fx, wy + fy
        # Screen pixels a stage unit (a stage unit is two native pixels).
        self.scale = self.w / 360

    def rect(self, bounds):
        """Stage bounds as a screen rectangle (x, y, w, h)."""
        x, y, w, h = bounds
        return (round(self.x + x * self.scale), round(self.y + y * self.scale),
                round(w * self.scale), round(h * self.scale))

    def centre(self, bounds):
        x, y, w, h = self.rect(bounds)
        return x + w // 2, y + h // 2


class Game:
    """The game started on a desktop with a home folder of its own."""

    def __init__(self, command, desktop, home, extra_env=None):
        self.desktop = desktop
        env = {"SDL_AUDIODRIVER": "dummy", **(extra_env or {})}
        self.process = start(command, desktop, home, env)
        try:
            self.window = desktop.window("Pindo maths", self.process)
        except AssertionError as failure:
            self.stop()
            said = "" if self.process.stderr.closed else self.process.stderr.read()
            desktop.log.seek(0)
            raise AssertionError(f"{failure}; the game said: {said}; Xvfb said: "
                                 f"{desktop.log.read()}") from None

    def picture(self):
        return Picture(self.desktop.geometry(self.window))

    def click(self, point):
        self.desktop.xdotool("mousemove", *point, "click", 1)

    def key(self, name):
        # Without a window manager the keyboard goes where the pointer is.
        x, y, w, h = self.desktop.geometry(self.window)
        self.desktop.xdotool("mousemove", x + w // 2, y + h // 2)
        self.desktop.xdotool("key", name)

    def wait_for(self, what, check):
        """Waits until check(screen) holds, failing early if the game has ended."""
        def seen():
            if self.process.poll() is not None:
                raise AssertionError(f"the game ended ({self.process.returncode}) before {what}")
            return check(self.desktop.screen())
        return wait_until(what, seen)

    def finish(self):
        """The exit status and standard error, once the game has ended by itself."""
        try:
            _, err = self.process.communicate(timeout=PATIENCE_S)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.communicate()
            raise AssertionError("the game did not end")
        return self.process.returncode, err

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
