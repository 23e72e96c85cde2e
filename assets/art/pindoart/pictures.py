"""Families of small pictures: shapes and outlines, speed and bonus indicators, the countdown
digits, the coin and its spin, the cogs and the subject tiles."""

import math

from .svg import INK, PALETTE as C, darker, doc, fmt, outline, pts, shine

WHITE = "#FFFFFF"


# ---------------------------------------------------------------- shapes (white: tinted in game)


def polygon(n, r, cx=80, cy=80, start=-90, inner=None):
    out = []
    steps = n * 2 if inner else n
    for i in range(steps):
        a = math.radians(start + i * 360 / steps)
        rr = inner if inner and i % 2 else r
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


SHAPES = {
    "square": '<rect x="22" y="22" width="116" height="116" rx="18"',
    "pentagon": f'<polygon points="{pts(polygon(5, 66, cy=84))}"',
    "star": f'<polygon points="{pts(polygon(5, 70, cy=86, inner=32))}"',
    "diamond": f'<polygon points="{pts([(80, 12), (140, 80), (80, 148), (20, 80)])}"',
    "circle": '<circle cx="80" cy="80" r="62"',
    "triangle": f'<polygon points="{pts([(80, 18), (146, 134), (14, 134)])}"',
}


def shape(kind):
    return doc(160, 160, f'{SHAPES[kind]} fill="{WHITE}" {outline(9)}/>')


def shape_border(kind):
    # The slot a piece is dropped into: a white ring on the same outline, drawn a touch wider.
    return doc(
        160,
        160,
        f'{SHAPES[kind]} fill="none" stroke="{WHITE}" stroke-width="10" stroke-linejoin="round" '
        'stroke-dasharray="22 14" stroke-linecap="round"/>',
    )


# ---------------------------------------------------------------- indicators


def chevron(x, lit):
    fill = C["orange"] if lit else WHITE
    opacity = "1" if lit else "0.45"
    return (
        f'<path d="M{x},6 L{x + 18},22 L{x},38 L{x + 8},38 L{x + 26},22 L{x + 8},6 Z" '
        f'fill="{fill}" fill-opacity="{opacity}" {outline(3.5)}/>'
    )


def faster_indicator(count):
    """Four chevrons, `count` of them lit: how far the question timer has sped up."""
    return doc(128, 44, "".join(chevron(8 + i * 29, i < count) for i in range(4)))


def bonus_indicator(level):
    stars = []
    for i in range(5):
        lit = i < level
        points = polygon(5, 15, cx=18 + i * 32, cy=18, inner=7)
        fill = C["yellow"] if lit else WHITE
        stars.append(
            f'<polygon points="{pts(points)}" fill="{fill}" fill-opacity="{1 if lit else 0.45}" '
            f"{outline(3)}/>"
        )
    return doc(164, 36, "".join(stars))


def count_digit(n):
    return doc(
        160,
        160,
        f'<text x="80" y="122" text-anchor="middle" font-family="Open Sans" font-weight="800" '
        f'font-size="120" fill="{WHITE}" stroke="{INK}" stroke-width="10" stroke-linejoin="round" '
        f'paint-order="stroke">{n}</text>',
    )


# ---------------------------------------------------------------- coin


def coin_face(rx, turn=1):
    """The coin seen turned so that its face is rx wide (rx may be 0: edge on); its rim shows on
    the side it turns towards."""
    r = 40
    edge = max(4.0, 8 * (1 - rx / r))
    side = (
        f'<ellipse cx="{fmt(48 + turn * edge / 2)}" cy="48" rx="{fmt(rx + edge / 2)}" ry="{r}" '
        f'fill="{darker(C["gold"], 0.15)}" {outline(5)}/>'
    )
    face = f'<ellipse cx="48" cy="48" rx="{fmt(max(rx, 1.5))}" ry="{r}" fill="{C["gold"]}" {outline(5)}/>'
    k = rx / r
    star = polygon(5, 17, cx=0, cy=0, inner=8)
    star = [(48 + x * k, 49 + y) for x, y in star]
    inner = (
        f'<ellipse cx="48" cy="48" rx="{fmt(rx * 0.72)}" ry="{r * 0.72}" fill="none" '
        f'stroke="{darker(C["gold"], 0.12)}" stroke-width="4"/>'
    )
    mark = ""
    if k > 0.2:
        mark = inner + f'<polygon points="{pts(star)}" fill="#FFE98A" {outline(3)}/>'
        mark += shine(48 - rx * 0.45, 26, rx * 0.22, 6, -30)
    return side + face + mark


def coin():
    return doc(96, 96, coin_face(40))


COIN_FRAMES = 16


def coin_frame(i):
    angle = 2 * math.pi * i / COIN_FRAMES
    return doc(96, 96, coin_face(abs(40 * math.cos(angle)), 1 if math.sin(angle) >= 0 else -1))


# ---------------------------------------------------------------- cogs


def gear(cx, cy, r, teeth, color, phase=0.0):
    points = []
    for i in range(teeth * 4):
        a = 2 * math.pi * (i + phase) / (teeth * 4)
        rr = r if (i // 2) % 2 == 0 else r * 0.78
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return (
        f'<polygon points="{pts(points)}" fill="{color}" {outline(5)}/>'
        f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r * 0.32)}" fill="{WHITE}" {outline(5)}/>'
    )


def cogs():
    return doc(
        120,
        104,
        gear(44, 58, 38, 8, C["sky"]) + gear(90, 32, 24, 6, C["yellow"], 0.5) + shine(30, 34, 9, 4),
    )


# ---------------------------------------------------------------- subject tiles


def symbol(path, width=26):
    return (
        f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="{width + 12}" stroke-linecap="round"/>'
        f'<path d="{path}" fill="none" stroke="{WHITE}" stroke-width="{width}" stroke-linecap="round"/>'
    )


def dot(x, y, r=13):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" {outline(6)}/>'


def tile(kind):
    if kind == "addition":
        body = symbol("M80,34 V126 M34,80 H126")
    elif kind == "subtraction":
        body = symbol("M34,80 H126")
    elif kind == "multiplication":
        body = symbol("M46,46 L114,114 M114,46 L46,114")
    elif kind == "division":
        body = symbol("M34,80 H126") + dot(80, 42) + dot(80, 118)
    elif kind == "percentages":
        body = symbol("M112,36 L48,124", 20) + (
            f'<circle cx="50" cy="50" r="18" fill="none" stroke="{INK}" stroke-width="26"/>'
            f'<circle cx="50" cy="50" r="18" fill="none" stroke="{WHITE}" stroke-width="14"/>'
            f'<circle cx="110" cy="110" r="18" fill="none" stroke="{INK}" stroke-width="26"/>'
            f'<circle cx="110" cy="110" r="18" fill="none" stroke="{WHITE}" stroke-width="14"/>'
        )
    elif kind == "tables":
        cells = []
        digits = "4 7 2 9 1 6 3 8 5".split()
        for i, d in enumerate(digits):
            x, y = 26 + (i % 3) * 38, 26 + (i // 3) * 38
            fill = C["yellow"] if d in "79" else WHITE
            cells.append(
                f'<rect x="{x}" y="{y}" width="34" height="34" rx="8" fill="{fill}" {outline(5)}/>'
                f'<text x="{x + 17}" y="{y + 27}" text-anchor="middle" font-family="Open Sans" '
                f'font-weight="800" font-size="26" fill="{INK}">{d}</text>'
            )
        lens = (
            f'<circle cx="112" cy="108" r="26" fill="#DFF6FF" fill-opacity="0.6" {outline(7)}/>'
            f'<path d="M131,127 L148,144" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M131,127 L148,144" stroke="{C["brown"]}" stroke-width="8" stroke-linecap="round"/>'
        )
        body = "".join(cells) + lens
    else:
        raise ValueError(kind)
    return doc(160, 160, body)
