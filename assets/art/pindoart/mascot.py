"""Pindo, the mascot: one parametric drawing that gives the undressed body, the head pictures and
the frames of its two flip-books. Units are body units: the body picture is BODY_W x BODY_H."""

import math

from .svg import INK, doc, fmt, grey_of, mix, outline, shine

BODY_W = 780
BODY_H = 1000
# Pixels per body unit at 1x: the body comes out 356 x 456 pixels, the costumes at the same density.
PX_PER_UNIT = 0.456

HEAD_CX, HEAD_CY, HEAD_RX, HEAD_RY = 390, 232, 300, 212
EYE_DX, EYE_CY, EYE_RX, EYE_RY = 118, 240, 60, 66
NOSE_CY = 280
MOUTH_Y = 374
LEG_X = (0.381 * BODY_W, 0.619 * BODY_W)
STROKE = 18

FUR = "#FFA94D"
FUR_DARK = "#F08A24"
BELLY = "#FFF1D0"
CHEEK = "#FF8FB1"
NOSE = "#6B3F2A"
EYE_WHITE = "#FFFFFF"
PUPIL = "#2D2340"
MOUTH = "#C2365A"
TONGUE = "#FF7A93"

# Each child's Pindo has a fur of its own: orange is the first child's, the others replace the
# fur and its darker tuft and nothing else. The game's PindoFur holds the same names and colours.
FURS = {
    "orange": (FUR, FUR_DARK),
    "blue": ("#7EB6FF", "#5A93E8"),
    "green": ("#7BD88F", "#52B86A"),
    "purple": ("#C39BF0", "#A077DB"),
}


def head_half_width(y):
    """Half the head's width at height y (0 outside the head)."""
    d = (y - HEAD_CY) / HEAD_RY
    return HEAD_RX * math.sqrt(1 - d * d) if abs(d) < 1 else 0.0


class Paint:
    """Colours of one drawing; `grey` = 1 turns every colour, the outline included, to grey;
    `fur` names one of FURS."""

    def __init__(self, grey=0.0, fur="orange"):
        self.grey = grey
        self.fur = dict(zip((FUR, FUR_DARK), FURS[fur]))

    def __call__(self, color):
        color = self.fur.get(color, color)
        return mix(color, grey_of(color), self.grey) if self.grey > 0 else color

    def line(self, width=STROKE):
        return outline(width).replace(INK, self(INK))


def ears(p):
    parts = []
    for side in (-1, 1):
        cx, cy = HEAD_CX + side * 214, 84
        parts.append(
            f'<circle cx="{fmt(cx)}" cy="{cy}" r="64" fill="{p(FUR)}" {p.line()}/>'
            f'<circle cx="{fmt(cx)}" cy="{cy + 4}" r="34" fill="{p(CHEEK)}"/>'
        )
    return "".join(parts)


def eyes(p, mood):
    """mood: 'open', 'happy' (closed arcs), or 'sad' (open, lids lowered)."""
    parts = []
    for side in (-1, 1):
        cx = HEAD_CX + side * EYE_DX
        if mood == "happy":
            parts.append(
                f'<path d="M{fmt(cx - 50)},{EYE_CY + 16} Q{fmt(cx)},{EYE_CY - 56} '
                f'{fmt(cx + 50)},{EYE_CY + 16}" fill="none" {p.line(22)}/>'
            )
            continue
        parts.append(
            f'<ellipse cx="{fmt(cx)}" cy="{EYE_CY}" rx="{EYE_RX}" ry="{EYE_RY}" fill="{p(EYE_WHITE)}" '
            f"{p.line(14)}/>"
            f'<circle cx="{fmt(cx - side * 8)}" cy="{EYE_CY + 10}" r="36" fill="{p(PUPIL)}"/>'
            f'<circle cx="{fmt(cx - side * 8 - 14)}" cy="{EYE_CY - 6}" r="14" fill="#FFFFFF"/>'
            f'<circle cx="{fmt(cx - side * 8 + 14)}" cy="{EYE_CY + 26}" r="6" fill="#FFFFFF"/>'
        )
        if mood == "sad":
            # Drooping lids: the upper part of the eye covered in fur, cut by a slanted line.
            lid_in, lid_out = EYE_CY - 44, EYE_CY - 10
            ya, yb = (lid_out, lid_in) if side < 0 else (lid_in, lid_out)
            parts.append(
                f'<clipPath id="eye{side}"><ellipse cx="{fmt(cx)}" cy="{EYE_CY}" rx="{EYE_RX}" '
                f'ry="{EYE_RY}"/></clipPath>'
                f'<path d="M{fmt(cx - 70)},{ya} L{fmt(cx + 70)},{yb} L{fmt(cx + 70)},{EYE_CY - 90} '
                f'L{fmt(cx - 70)},{EYE_CY - 90} Z" fill="{p(FUR)}" clip-path="url(#eye{side})"/>'
                f'<path d="M{fmt(cx - 56)},{fmt(ya + (yb - ya) * 0.07)} '
                f'L{fmt(cx + 56)},{fmt(yb - (yb - ya) * 0.07)}" fill="none" {p.line(12)}/>'
                f'<ellipse cx="{fmt(cx)}" cy="{EYE_CY}" rx="{EYE_RX}" ry="{EYE_RY}" fill="none" '
                f"{p.line(14)}/>"
            )
    return "".join(parts)


def mouth(p, smile):
    """smile from -1 (frown) through 0 (flat) to 1 (smile) and 2 (open grin)."""
    y = MOUTH_Y
    if smile > 1:
        o = smile - 1
        return (
            f'<path d="M330,{y - 6} Q390,{fmt(y + 40 + 50 * o)} 450,{y - 6} Z" '
            f'fill="{p(MOUTH)}" {p.line(14)}/>'
            f'<ellipse cx="390" cy="{fmt(y + 18 + 28 * o)}" rx="{fmt(20 + 12 * o)}" '
            f'ry="{fmt(8 + 8 * o)}" fill="{p(TONGUE)}"/>'
        )
    bend = 34 * smile
    return (
        f'<path d="M346,{fmt(y - bend / 3)} Q390,{fmt(y + bend)} 434,{fmt(y - bend / 3)}" '
        f'fill="none" {p.line(14)}/>'
    )


def face(p, mood="open", smile=1.0):
    return (
        f'<ellipse cx="390" cy="{MOUTH_Y - 36}" rx="118" ry="80" fill="{p(BELLY)}"/>'
        + "".join(
            f'<ellipse cx="{HEAD_CX + s * 212}" cy="334" rx="44" ry="28" fill="{p(CHEEK)}" '
            'opacity="0.8"/>'
            for s in (-1, 1)
        )
        + eyes(p, mood)
        + f'<ellipse cx="390" cy="{NOSE_CY}" rx="32" ry="22" fill="{p(NOSE)}" {p.line(10)}/>'
        + f'<ellipse cx="380" cy="{NOSE_CY - 8}" rx="10" ry="6" fill="#FFFFFF" opacity="0.7"/>'
        + mouth(p, smile)
    )


def head(p, mood="open", smile=1.0):
    """The head with its ears and face, in body units."""
    tuft = (
        f'<path d="M360,32 Q372,-8 392,26 Q404,-14 424,32 Z" fill="{p(FUR_DARK)}" '
        f"{p.line(12)}/>"
    )
    return (
        ears(p)
        + tuft
        + f'<ellipse cx="{HEAD_CX}" cy="{HEAD_CY}" rx="{HEAD_RX}" ry="{HEAD_RY}" '
        f'fill="{p(FUR)}" {p.line()}/>'
        + shine(250, 120, 70, 32)
        + face(p, mood, smile)
    )


def capsule(x0, y0, x1, y1, width, fill, line):
    return (
        f'<path d="M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)}" stroke="{INK}" '
        f'stroke-width="{fmt(width + STROKE)}" stroke-linecap="round" fill="none"/>'
        f'<path d="M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)}" stroke="{fill}" '
        f'stroke-width="{fmt(width)}" stroke-linecap="round" fill="none"/>'
    )


def torso(p):
    legs = "".join(capsule(x, 800, x, 968, 78, p(FUR), p.line()) for x in LEG_X)
    arms = capsule(190, 540, 96, 690, 86, p(FUR), p.line()) + capsule(
        590, 540, 684, 690, 86, p(FUR), p.line()
    )
    trunk = (
        '<path d="M250,404 C160,470 100,610 110,760 C124,870 250,900 390,900 '
        'C530,900 656,870 670,760 C680,610 620,470 530,404 Q390,370 250,404 Z" '
        f'fill="{p(FUR)}" {p.line()}/>'
    )
    belly = f'<ellipse cx="390" cy="700" rx="196" ry="168" fill="{p(BELLY)}"/>'
    return legs + trunk + belly + shine(190, 640, 26, 70, 15) + arms


def body_svg(fur="orange"):
    p = Paint(fur=fur)
    w, h = round(BODY_W * PX_PER_UNIT), round(BODY_H * PX_PER_UNIT)
    return doc(w, h, torso(p) + head(p), (0, 0, BODY_W, BODY_H))


# Every head frame shares this canvas so that the grey head covers a life head exactly.
FRAME_VIEW = (0, -170, 780, 780)
FRAME_PX = 240


def sparkle(cx, cy, r, p):
    q = r * 0.32
    d = (
        f"M{fmt(cx)},{fmt(cy - r)} Q{fmt(cx + q)},{fmt(cy - q)} {fmt(cx + r)},{fmt(cy)} "
        f"Q{fmt(cx + q)},{fmt(cy + q)} {fmt(cx)},{fmt(cy + r)} "
        f"Q{fmt(cx - q)},{fmt(cy + q)} {fmt(cx - r)},{fmt(cy)} "
        f"Q{fmt(cx - q)},{fmt(cy - q)} {fmt(cx)},{fmt(cy - r)} Z"
    )
    return f'<path d="{d}" fill="{p("#FFD23F")}" {p.line(10)}/>'


def happy_frame(t):
    """Frame of the happy flip-book at phase t in [0, 1]; t = 0 and t = 1 are the same picture."""
    t = t % 1.0
    p = Paint()
    hop = abs(math.sin(2 * math.pi * t))
    lift = -70 * hop
    squash = 1 - 0.04 * hop
    tilt = 7 * math.sin(2 * math.pi * t)
    cheer = math.sin(math.pi * t)
    mood = "happy" if 0.15 < t < 0.85 else "open"
    smile = 1 + cheer
    base_y = 452
    transform = (
        f"translate(0 {fmt(lift)}) rotate({fmt(tilt)} 390 {base_y}) "
        f"translate(390 {base_y}) scale({fmt(2 - squash)} {fmt(squash)}) translate(-390 -{base_y})"
    )
    sparkles = ""
    if cheer > 0.2:
        r = 34 * cheer
        sparkles = (
            sparkle(110, -40, r, p) + sparkle(680, -10, r * 0.8, p) + sparkle(90, 420, r * 0.7, p)
        )
    svg = f'<g transform="{transform}">{head(p, mood, smile)}</g>{sparkles}'
    return doc(FRAME_PX, FRAME_PX, svg, FRAME_VIEW)


def grey_frame(g):
    """Frame of the head turning grey; g = 1 is the fully grey, sad head."""
    p = Paint(g)
    smile = 1 - 1.6 * g
    mood = "sad" if g > 0.5 else "open"
    return doc(FRAME_PX, FRAME_PX, head(p, mood, smile), FRAME_VIEW)


def head_icon(size):
    p = Paint()
    return doc(size, size, head(p, "open", 1.6), (60, -30, 660, 660))


def logo():
    p = Paint()
    text = (
        '<text x="10" y="92" font-family="Open Sans" font-weight="800" font-size="96" '
        f'fill="#FFFFFF" stroke="{INK}" stroke-width="12" stroke-linejoin="round" '
        'paint-order="stroke" letter-spacing="-2">pind</text>'
    )
    mini = f'<g transform="translate(226 4) scale(0.2)">{head(p, "open", 1.6)}</g>'
    return doc(370, 126, text + mini)
