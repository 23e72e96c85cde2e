#!/usr/bin/env python3
"""Review pictures of a built asset folder (reads its atlas.json and pages).

    assetreview.py sheets FOLDER OUT_PREFIX     contact sheets: every picture with its name,
                                                OUT_PREFIX-1.png, OUT_PREFIX-2.png, ...
    assetreview.py mascot FOLDER CATALOGUE OUT  the body wearing costumes of every category,
                                                placed by the catalogue's factors (CATALOGUE:
                                                the folder holding catalogue.py)
"""

import base64
import html
import json
import os
import subprocess
import sys

COLUMNS, ROWS = 6, 5


def load(folder):
    with open(os.path.join(folder, "atlas.json"), encoding="utf-8") as f:
        atlas = json.load(f)
    pages = []
    for i, page in enumerate(atlas["pages"]):
        with open(os.path.join(folder, page["file"]), "rb") as f:
            data = base64.b64encode(f.read()).decode()
        pages.append(
            f'<image id="page{i}" width="{page["width"]}" height="{page["height"]}" '
            f'href="data:image/png;base64,{data}"/>'
        )
    return atlas, pages


def picture(atlas, name, x, y, w, h):
    """The texture drawn into the box (x, y, w, h), stretched to fill it."""
    t = atlas["textures"][name]
    return (
        f'<svg x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" preserveAspectRatio="none" '
        f'viewBox="{t["x"]} {t["y"]} {t["width"]} {t["height"]}">'
        f'<use href="#page{t["page"]}"/></svg>'
    )


def used_pages(atlas, names):
    return sorted({atlas["textures"][n]["page"] for n in names})


def render(svg, out):
    subprocess.run(["rsvg-convert", "-o", out], input=svg.encode(), check=True)


def sheets(folder, prefix):
    atlas, pages = load(folder)
    scale = atlas["scale"]
    cell, label = 150 * scale, 26 * scale
    names = sorted(atlas["textures"])
    per_page = COLUMNS * ROWS
    checker = (
        f'<pattern id="checker" width="{16 * scale}" height="{16 * scale}" patternUnits="userSpaceOnUse">'
        f'<rect width="{16 * scale}" height="{16 * scale}" fill="#8FA3B8"/>'
        f'<rect width="{8 * scale}" height="{8 * scale}" fill="#7A8EA3"/>'
        f'<rect x="{8 * scale}" y="{8 * scale}" width="{8 * scale}" height="{8 * scale}" fill="#7A8EA3"/></pattern>'
    )
    count = 0
    for start in range(0, len(names), per_page):
        chunk = names[start : start + per_page]
        body = []
        for i, name in enumerate(chunk):
            cx, cy = (i % COLUMNS) * cell, (i // COLUMNS) * (cell + label)
            t = atlas["textures"][name]
            room = cell - 12 * scale
            k = min(1.0, room / t["width"], room / t["height"])
            w, h = t["width"] * k, t["height"] * k
            body.append(
                f'<rect x="{cx + 3 * scale}" y="{cy + 3 * scale}" width="{cell - 6 * scale}" '
                f'height="{cell - 6 * scale}" fill="url(#checker)"/>'
            )
            body.append(picture(atlas, name, cx + (cell - w) / 2, cy + (cell - h) / 2, w, h))
            for k, line in enumerate((name, f'{t["width"]} x {t["height"]} px')):
                body.append(
                    f'<text x="{cx + cell / 2}" y="{cy + cell + label * (0.25 + 0.5 * k)}" '
                    f'text-anchor="middle" font-family="Open Sans" font-size="{10 * scale}" '
                    f'fill="{"#2D2340" if k == 0 else "#77708A"}">{html.escape(line)}</text>'
                )
        width, height = COLUMNS * cell, ROWS * (cell + label)
        defs = "".join(pages[p] for p in used_pages(atlas, chunk))
        svg = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f"<defs>{checker}{defs}</defs>"
            f'<rect width="{width}" height="{height}" fill="#FFFFFF"/>{"".join(body)}</svg>'
        )
        count += 1
        render(svg, f"{prefix}-{count}.png")
    print(f"{len(names)} pictures on {count} sheets")


def mascot(folder, catalogue_dir, out):
    sys.path.insert(0, catalogue_dir)
    import catalogue as cat  # noqa: E402

    atlas, pages = load(folder)
    stage_h = 800
    body = atlas["textures"]["pindo-character-undressed"]
    bh = cat.BODY_OF_STAGE * stage_h
    bw = bh * body["width"] / body["height"]
    hats, moustaches, specs, ties = (list(t) for t in (cat.HATS, cat.MUSTACHES, cat.SPECS, cat.TIES))
    outfits = []
    for i in range(max(len(hats), len(moustaches), len(specs), len(ties), len(cat.SHOES), len(cat.SOCKS))):
        outfits.append(
            [
                ("hat", hats[i % len(hats)], cat.HATS),
                ("mustache", moustaches[i % len(moustaches)], cat.MUSTACHES),
                ("specs", specs[i % len(specs)], cat.SPECS),
                ("tie", ties[i % len(ties)], cat.TIES),
                ("shoes", cat.SHOES[i % len(cat.SHOES)], None),
                ("socks", cat.SOCKS[i % len(cat.SOCKS)], None),
            ]
        )
    outfits.insert(0, [])
    columns = 6
    cell_w, cell_h = bw + 40, bh + 150
    groups = []
    for n, outfit in enumerate(outfits):
        ox, oy = (n % columns) * cell_w + 20, (n // columns) * cell_h + 110
        worn = dict((part, name) for part, name, _ in outfit)
        g = [picture(atlas, "pindo-character-undressed", 0, 0, bw, bh)]
        for part, pair, default in (("socks", cat.SOCK_PAIR, "default_socks.png"),
                                    ("shoes", cat.SHOE_PAIR, "default_shoes.png")):
            name = worn.get(part, default)
            t = atlas["textures"][name]
            ph = pair[0] * stage_h
            pw = ph * t["width"] / t["height"]
            for k in range(2):
                g.append(picture(atlas, name, pair[1] * bw + k * cat.PAIR_STEP * bw, pair[2] * bh, pw, ph))
        for part, name, table in outfit:
            if table is None:
                continue
            hadj, xadj, yadj = table[name]
            t = atlas["textures"][name]
            h = hadj * stage_h
            w = h * t["width"] / t["height"]
            y = -h * yadj if part == "hat" else bh * yadj
            g.append(picture(atlas, name, (bw - w) * xadj, y, w, h))
        label = ", ".join(name for _, name, _ in outfit) or "undressed, default pair"
        lines = [label[i : i + 44] for i in range(0, len(label), 44)]
        text = "".join(
            f'<text x="{bw / 2:.1f}" y="{bh + 24 + 16 * k:.1f}" text-anchor="middle" font-family="Open Sans" '
            f'font-size="13">{html.escape(line)}</text>'
            for k, line in enumerate(lines)
        )
        groups.append(f'<g transform="translate({ox:.1f} {oy:.1f})">{"".join(g)}{text}</g>')
    rows = (len(outfits) + columns - 1) // columns
    width, height = columns * cell_w + 20, rows * cell_h + 60
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" height="{height:.0f}">'
        f'<defs>{"".join(pages)}</defs><rect width="100%" height="100%" fill="#90D8D3"/>'
        f'{"".join(groups)}</svg>'
    )
    render(svg, out)


def main(argv):
    if len(argv) == 4 and argv[1] == "sheets":
        sheets(argv[2], argv[3])
    elif len(argv) == 5 and argv[1] == "mascot":
        mascot(argv[2], argv[3], argv[4])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
