#!/usr/bin/env bash
# The monkey's long form: SEEDS seeds of MINUTES virtual minutes each, several at a time, then
# one summary: actions, invariants checked, screens reached, faults, and per screen kind the
# frame CPU time (the highest 99th percentile of any seed, the worst frame), the most draw
# calls in a frame and the pixels rasterised (per drawn frame on average, and the most in one).
# Each seed's report stays in BUILD/monkey/. Further options go to every run (--pixels: frames
# drawn by the software renderer, their cost included). JOBS runs at a time.
# Usage: scripts/monkey-long.sh [SEEDS] [MINUTES] [BUILD] [MONKEY-OPTION...]  (20 30 build)
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-20}
minutes=${2:-30}
build=${3:-build}
shift $(($# < 3 ? $# : 3))
options="$*"
out="$build/monkey"
mkdir -p "$out"
rm -f "$out"/seed-*.json "$out"/seed-*.log
seq 1 "$seeds" | xargs -P "${JOBS:-4}" -I{} sh -c \
    "'$build/mathsapp-monkey' --seed {} --minutes $minutes $options > '$out/seed-{}.json' 2> '$out/seed-{}.log' || true"
python3 - "$out" "$seeds" <<'PY'
import json, sys, pathlib
out, seeds = pathlib.Path(sys.argv[1]), int(sys.argv[2])
reports, missing = [], []
for seed in range(1, seeds + 1):
    text = (out / f"seed-{seed}.json").read_text().strip()
    if not text:
        missing.append(seed)
        continue
    reports.append(json.loads(text))
screens, frames = {}, {}
for r in reports:
    for name, count in r["screensReached"].items():
        screens[name] = screens.get(name, 0) + count
    for kind, f in r["frames"].items():
        k = frames.setdefault(kind, {"frames": 0, "drawn": 0, "p99CpuMs": 0, "worstCpuMs": 0,
                                     "mostDrawCalls": 0, "pixels": 0, "mostPixels": 0})
        k["frames"] += f["frames"]
        k["drawn"] += f["drawn"]
        k["pixels"] += f["pixels"]
        for key in ("p99CpuMs", "worstCpuMs", "mostDrawCalls", "mostPixels"):
            k[key] = max(k[key], f[key])
for k in frames.values():
    k["pixelsPerDrawnFrame"] = round(k.pop("pixels") / k["drawn"]) if k["drawn"] else 0
summary = {
    "seeds": seeds,
    "renderer": sorted({r["renderer"] for r in reports}),
    "virtualMinutes": round(sum(r["virtualMinutes"] for r in reports), 1),
    "actions": sum(r["actions"] for r in reports),
    "invariantsChecked": sum(r["invariantsChecked"] for r in reports),
    "homeReturnsCompared": sum(r["homeReturnsCompared"] for r in reports),
    "screensReached": dict(sorted(screens.items())),
    "faults": [{k: r[k] for k in ("seed", "step", "invariant", "detail")} for r in reports if not r["ok"]],
    "crashed": [{"seed": s, "log": (out / f"seed-{s}.log").read_text()[-3000:]} for s in missing],
    "frames": dict(sorted(frames.items())),
}
print(json.dumps(summary, indent=2))
sys.exit(1 if summary["faults"] or summary["crashed"] else 0)
PY
