#!/usr/bin/env python3
"""Writes every picture of the game as an SVG file plus a manifest of texture names.

    generate.py --list          prints the file stem of every picture, one a line
    generate.py OUT_DIR         writes OUT_DIR/<stem>.svg (only files whose text changed) and
                                OUT_DIR/manifest.txt ("<stem><TAB><texture name>" lines)

Hand-drawn pictures are the SVG files in svg/ (texture name = file name with .png); the families
come from the generators in pindoart/."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pindoart import costumes, mascot, pictures  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
HAPPY_FRAMES = 30
GREY_FRAMES = 15


def hand_drawn():
    folder = os.path.join(HERE, "svg")
    out = {}
    for file in sorted(os.listdir(folder)):
        if file.endswith(".svg"):
            with open(os.path.join(folder, file), encoding="utf-8") as f:
                out[file[:-4] + ".png"] = f.read()
    return out


def generated():
    out = {"pindo-character-undressed": mascot.body_svg(), "pindo.png": mascot.logo()}
    out["pindo_head.png"] = mascot.head_icon(160)
    for fur in mascot.FURS:
        if fur != "orange":
            out[f"pindo-character-undressed-{fur}"] = mascot.body_svg(fur)
    for i in range(HAPPY_FRAMES):
        out[f"correct instance {i:04d}"] = mascot.happy_frame(i / (HAPPY_FRAMES - 1))
    for i in range(GREY_FRAMES):
        out[f"head instance {i:04d}"] = mascot.grey_frame(i / (GREY_FRAMES - 1))
    out.update(costumes.all_costumes())
    for kind in pictures.SHAPES:
        out[f"shape-{kind}.png"] = pictures.shape(kind)
        out[f"shape-{kind}-border.png"] = pictures.shape_border(kind)
    for n in range(5):
        out[f"faster_indicator_{n}.png"] = pictures.faster_indicator(n)
    for n in range(1, 6):
        out[f"bonus_faster_indicator_{n}.png"] = pictures.bonus_indicator(n)
    for n in range(1, 4):
        out[f"play_count_{n}.png"] = pictures.count_digit(n)
    out["coin.png"] = pictures.coin()
    for i in range(pictures.COIN_FRAMES):
        out[f"coin-anim{i:04d}"] = pictures.coin_frame(i)
    out["cogs.png"] = pictures.cogs()
    for kind in ("addition", "subtraction", "multiplication", "division", "percentages", "tables"):
        out[f"{kind}.png"] = pictures.tile(kind)
    return out


def all_pictures():
    out = hand_drawn()
    for name, svg in generated().items():
        if name in out:
            raise SystemExit(f"picture {name!r} is both drawn by hand and generated")
        out[name] = svg
    return out


def stem(name):
    base = name[:-4] if name.endswith(".png") else name
    return base.replace(" ", "_")


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def main(argv):
    pics = all_pictures()
    stems = {}
    for name in pics:
        s = stem(name)
        if s in stems:
            raise SystemExit(f"pictures {stems[s]!r} and {name!r} share the file stem {s!r}")
        stems[s] = name
    if argv[1:] == ["--list"]:
        print("\n".join(sorted(stems)))
        return
    if len(argv) != 2:
        raise SystemExit(__doc__)
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for s, name in stems.items():
        write_if_changed(os.path.join(out_dir, s + ".svg"), pics[name])
    manifest = "".join(f"{s}\t{stems[s]}\n" for s in sorted(stems))
    write_if_changed(os.path.join(out_dir, "manifest.txt"), manifest)


if __name__ == "__main__":
    main(sys.argv)
