#!/usr/bin/env bash
# The game beside TuxMath and GCompris on one virtual desktop (Xvfb, Mesa's llvmpipe, a PulseAudio
# null sink), interleaved (ours, TuxMath, GCompris, then again) for ROUNDS rounds. Each round and
# program: a first start on a fresh empty home (time to the first settled picture, PSS at 20 s,
# CPU of the program, the X server and the sound server over 20-30 s and 170-180 s), then a warm
# start on the home it kept (time to the settled picture) and 10 s of a running first question
# (ours: Addition from its tile; TuxMath: its first training lesson; GCompris: algebra_plus).
# Prints medians, min-max and ratios; every sample and the question screens stay in OUT.
# STILL-ROUNDS (default ROUNDS) limits the rounds that wait for the 170-180 s figures.
# Usage: scripts/measure-peers.sh [GAME-BINARY] [ROUNDS] [STILL-ROUNDS] [OUT]
#        (defaults: build/mathsapp 5 ROUNDS build/measure-peers)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build/mathsapp}")
rounds=${2:-5}
stillRounds=${3:-$rounds}
out=$(realpath -m "${4:-build/measure-peers}")
scripts/install-deps.sh

# The peers, the sound server, Mesa's software GL, and the GStreamer elements GCompris plays
# its sounds through.
peers=(tuxmath gcompris-qt pulseaudio pulseaudio-utils libgl1-mesa-dri
    gstreamer1.0-plugins-good gstreamer1.0-pulseaudio xvfb xdotool libx11-6 python3)
missing=()
for p in "${peers[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
        "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
xvfb="" pulse=""
cleanup() {
    [ -z "$pulse" ] || kill "$pulse" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out" "$work/pulse"

# A display number nobody uses, told by the server itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset +extension GLX 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

export PULSE_RUNTIME_PATH="$work/pulse" PULSE_SERVER="unix:$work/pulse/native"
HOME="$work/pulse" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    -L "module-null-sink sink_name=null" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" \
    >"$work/pulse.log" 2>&1 &
pulse=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null || { echo "PulseAudio did not start: $(cat "$work/pulse.log")" >&2; exit 1; }

export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
export QT_QPA_PLATFORM=xcb PATH="$PATH:/usr/games"
python3 - "$binary" "$rounds" "$stillRounds" "$out" "$work" "$xvfb" "$pulse" <<'PY'
import ctypes, json, os, signal, statistics, struct, subprocess, sys, tempfile, time, zlib

binary, rounds, still_rounds, out, work = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5]
xserver, sound = int(sys.argv[6]), int(sys.argv[7])
hz = os.sysconf("SC_CLK_TCK")

def ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])

def pss_mib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1]) / 1024
    return None

class XImage(ctypes.Structure):
    _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + \
        [("data", ctypes.c_void_p)] + \
        [(name, ctypes.c_int) for name in ("byte_order", "bitmap_unit", "bitmap_bit_order",
                                           "bitmap_pad", "depth", "bytes_per_line",
                                           "bits_per_pixel")]

# The screen is read over this script's own connection to the X server: about 10 ms a picture
# where starting xwd for each took 40 ms and more on a loaded machine, so the start times are
# found to within a few hundredths of a second, the same way for every program.
xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XGetImage.restype = ctypes.POINTER(XImage)
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
display = xlib.XOpenDisplay(None)
root = xlib.XDefaultRootWindow(display)
screen_width, screen_height = 1280, 1024
all_planes, z_pixmap = 0xFFFFFFFF, 2

def grab():
    """The root window as (width, height, raw bytes, pixel offset, line, bytes a pixel)."""
    image = xlib.XGetImage(display, root, 0, 0, screen_width, screen_height, all_planes, z_pixmap)
    if not image:
        return None
    i = image.contents
    shot = (i.width, i.height, ctypes.string_at(i.data, i.bytes_per_line * i.height), 0,
            i.bytes_per_line, i.bits_per_pixel // 8)
    xlib.XDestroyImage(image)
    return shot

def signature(shot):
    """A grid of points of the picture, 3 bytes a point."""
    width, height, data, start, line, size = shot
    return b"".join(data[start + y * line + x * size:start + y * line + x * size + 3]
                    for y in range(0, height, max(height // 64, 1))
                    for x in range(0, width, max(width // 80, 1)))

def points(sig):
    return [sig[i:i + 3] for i in range(0, len(sig), 3)]

def save_png(shot, path):
    width, height, data, start, line, size = shot
    rows = bytearray()
    for y in range(height):
        row = data[start + y * line:start + y * line + width * size]
        rows.append(0)
        for x in range(0, width * size, size):
            rows += bytes((row[x + 2], row[x + 1], row[x]))
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(rows), 1)) + chunk(b"IEND", b""))

def settled_after(started, least=10.0, hold=3.0, timeout=60.0):
    """Seconds from `started` to the picture the program settles on: grabs for at least `least`
    seconds, until the picture has stayed for `hold` (at most 1% of a grid of points changing:
    a blinking hint stays), then the time since when every grab showed that last picture. A
    splash screen that stays a while before the menu is not the settled picture."""
    grabs = []  # (time asked, signature, colours in it)

    def same(a, b):
        if a == b:
            return True
        return sum(x != y for x, y in zip(points(a), points(b))) <= len(a) // 300

    while time.monotonic() - started < timeout:
        asked = time.monotonic()
        shot = grab()
        if shot:
            sig = signature(shot)
            grabs.append((asked, sig, len(set(points(sig)))))
            last_time, last, colours = grabs[-1]
            held = [g for g in grabs if g[0] >= last_time - hold]
            # A sample of the last `hold` seconds is enough to tell the picture stayed.
            steady = all(same(g[1], last) for g in held[::max(len(held) // 30, 1)])
            if last_time - started >= least and steady and last_time - grabs[0][0] >= hold:
                since = last_time
                for t, sig, kinds in reversed(grabs):
                    if kinds <= 8 or not same(sig, last):
                        break
                    since = t
                return since - started if colours > 8 else None
        time.sleep(0.01)
    return None

def cpu_percent(pids, seconds):
    before = [ticks(p) for p in pids]
    time.sleep(seconds)
    return [100.0 * (ticks(p) - b) / hz / seconds for p, b in zip(pids, before)]

def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True).stdout

def focus_window(pid, timeout=20.0):
    started = time.monotonic()
    while time.monotonic() - started < timeout:
        for window in xdotool("search", "--onlyvisible", "--pid", pid).split():
            xdotool("windowfocus", window)
            return window
        time.sleep(0.05)
    return None

class Run:
    def __init__(self, command, home, log):
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
                   XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=f"{home}/.cache")
        xdotool("mousemove", 1279, 1023)
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=env, stdout=log, stderr=log, start_new_session=True)
        self.window = None

    def wait_until(self, seconds):
        time.sleep(max(0.0, self.started + seconds - time.monotonic()))

    def settle(self):
        # The window gets the keyboard as a window manager would give it; there is none here.
        self.window = focus_window(self.process.pid)
        return settled_after(self.started)

    def stop(self):
        os.killpg(self.process.pid, signal.SIGTERM)
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()

def ours_question(run):
    # Stage units of the 360 by 640 stage, mapped onto the window: swipe to the tiles, the
    # Addition tile, then the intro's play button; the first question follows its countdown.
    geometry = xdotool("getwindowgeometry", run.window)
    w, h = (int(v) for v in geometry.split("Geometry:")[1].split()[0].split("x"))
    at = lambda x, y: (round(x * w / 360), round(y * h / 640))
    xdotool("mousemove", "--window", run.window, *at(300, 300), "mousedown", 1)
    for step in range(1, 11):
        xdotool("mousemove", "--window", run.window, *at(300 - 24 * step, 300))
        time.sleep(0.02)
    xdotool("mouseup", 1)
    time.sleep(1.0)
    xdotool("mousemove", "--window", run.window, *at(64.8, 212), "click", 1)
    time.sleep(1.5)
    xdotool("mousemove", "--window", run.window, *at(180, 431.7), "click", 1)
    xdotool("mousemove", 1279, 1023)
    time.sleep(5.5)

def tuxmath_question(run):
    # Play Alone, Math Command Training Academy, then its first lesson.
    for x, y in ((690, 277), (850, 277), (700, 273)):
        xdotool("mousemove", x, y, "click", 1)
        time.sleep(1.5)
    xdotool("mousemove", 1279, 1023)
    time.sleep(3.0)

programs = [
    {"name": "ours", "command": [binary], "question": ours_question},
    {"name": "TuxMath", "command": ["tuxmath"], "question": tuxmath_question},
    {"name": "GCompris", "command": ["gcompris-qt"],
     "questionCommand": ["gcompris-qt", "--launch", "algebra_plus"]},
]

samples = {p["name"]: [] for p in programs}
for round_ in range(1, rounds + 1):
    for program in programs:
        name = program["name"]
        home = tempfile.mkdtemp(prefix=f"{name}-", dir=work)
        sample = {"round": round_}
        with open(f"{out}/{name}-round{round_}.log", "w") as log:
            run = Run(program["command"], home, log)
            sample["firstStartS"] = run.settle()
            run.wait_until(20)
            pids = [run.process.pid, xserver, sound]
            sample["pss20sMiB"] = pss_mib(run.process.pid)
            sample["blinkCpu"] = dict(zip(("app", "x", "sound"), cpu_percent(pids, 10)))
            if round_ <= still_rounds:
                run.wait_until(170)
                sample["stillCpu"] = dict(zip(("app", "x", "sound"), cpu_percent(pids, 10)))
            run.stop()

            run = Run(program["command"], home, log)
            sample["warmStartS"] = run.settle()
            if "questionCommand" in program:
                run.stop()
                run = Run(program["questionCommand"], home, log)
                run.settle()
                # Its first question waits behind an "I am Ready" button in the middle.
                xdotool("mousemove", 640, 512, "click", 1)
                xdotool("mousemove", 1279, 1023)
                time.sleep(2.0)
            else:
                program["question"](run)
            shot = grab()
            if shot:
                save_png(shot, f"{out}/{name}-question-round{round_}.png")
            pids = [run.process.pid, xserver, sound]
            sample["questionCpu"] = dict(zip(("app", "x", "sound"), cpu_percent(pids, 10)))
            run.stop()
        samples[name].append(sample)
        print(json.dumps({"program": name, **sample}), flush=True)

with open(f"{out}/samples.json", "w") as f:
    json.dump(samples, f, indent=1)

def values(name, key, part=None):
    got = []
    for s in samples[name]:
        v = s.get(key)
        if isinstance(v, dict):
            v = v.get(part)
        if v is not None:
            got.append(v)
    return got

rows = [("first start to the settled picture, s", "firstStartS", None),
        ("warm start to the settled picture, s", "warmStartS", None),
        ("PSS at 20 s, MiB", "pss20sMiB", None)]
for label, key in (("home, 20-30 s", "blinkCpu"), ("home still, 170-180 s", "stillCpu"),
                   ("running first question, 10 s", "questionCpu")):
    for part, who in (("app", "program"), ("x", "X server"), ("sound", "sound server")):
        rows.append((f"{label}: {who}, % of a core", key, part))

def cell(v):
    if not v:
        return "-"
    return f"{statistics.median(v):.3g} ({min(v):.3g}-{max(v):.3g})"

def ratio(a, b):
    if not a or not b or statistics.median(b) == 0:
        return "-"
    return f"{statistics.median(a) / statistics.median(b):.2f}x"

print()
print(f"{rounds} rounds ({still_rounds} with the still figures), medians (min-max)")
print()
print("| Figure | ours | TuxMath | GCompris | ours / TuxMath | ours / GCompris |")
print("|---|---|---|---|---|---|")
for label, key, part in rows:
    o, t, g = (values(n, key, part) for n in ("ours", "TuxMath", "GCompris"))
    print(f"| {label} | {cell(o)} | {cell(t)} | {cell(g)} | {ratio(o, t)} | {ratio(o, g)} |")
PY
