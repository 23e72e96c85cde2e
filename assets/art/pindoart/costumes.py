"""The 66 costumes and the default pair, drawn in body units inside the box where the character
places each one, so every picture lands on the head, eyes, nose, neck or feet by construction."""

import math

from . import catalogue as cat
from .mascot import (
    BODY_H,
    BODY_W,
    EYE_CY,
    EYE_DX,
    HEAD_CX,
    NOSE_CY,
    PX_PER_UNIT,
    head_half_width,
)
from .svg import INK, PALETTE as C, darker, doc, fmt, outline, pts, shine

LINE = 12
CX = HEAD_CX


def stage_to_body(fraction):
    """A height given as a fraction of the stage, in body units."""
    return fraction / cat.BODY_OF_STAGE * BODY_H


def pixel_box(w, h, scale=1.0):
    """Whole pixel size of a w x h body-unit box, and the box width that keeps that aspect."""
    ph = max(1, round(h * PX_PER_UNIT * scale))
    pw = max(1, round(w * PX_PER_UNIT * scale))
    return pw, ph, pw / ph * h


def part_doc(body, width, h, xadj, place_y):
    """A picture category costume: its box is width x h, placed as the character places it."""
    pw, ph, w = pixel_box(width, h)
    x0 = (BODY_W - w) * xadj
    return doc(pw, ph, body, (x0, place_y, w, h))


def fitted_width(half_extent, xadj, margin=14):
    """Smallest box width that holds content reaching half_extent either side of the centre
    line when the box is placed at x = (BODY_W - w) * xadj."""
    need = 2 * (half_extent + margin)
    if xadj != 0.5:
        right = (CX + half_extent + margin - BODY_W * xadj) / (1 - xadj)
        left = (BODY_W * xadj - (CX - half_extent - margin)) / xadj
        need = max(need, right, left)
    return need


def sparkles(points, size=18):
    out = []
    for x, y in points:
        q = size * 0.3
        out.append(
            f'<path d="M{fmt(x)},{fmt(y - size)} Q{fmt(x + q)},{fmt(y - q)} {fmt(x + size)},{fmt(y)} '
            f"Q{fmt(x + q)},{fmt(y + q)} {fmt(x)},{fmt(y + size)} Q{fmt(x - q)},{fmt(y + q)} "
            f'{fmt(x - size)},{fmt(y)} Q{fmt(x - q)},{fmt(y - q)} {fmt(x)},{fmt(y - size)} Z" '
            f'fill="#FFFFFF" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        )
    return "".join(out)


def gem(x, y, r, color):
    return (
        f'<path d="M{fmt(x)},{fmt(y - r)} L{fmt(x + r)},{fmt(y)} L{fmt(x)},{fmt(y + r)} '
        f'L{fmt(x - r)},{fmt(y)} Z" fill="{color}" {outline(6)}/>'
        f'<path d="M{fmt(x - r * 0.35)},{fmt(y - r * 0.3)} L{fmt(x)},{fmt(y - r * 0.65)}" '
        'stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
    )


# ---------------------------------------------------------------- hats
# Each hat gets the box the catalogue gives; yb is the brim line, hw the head's half width there.


def hat_cap(top, yb, hw, color, _):
    r = hw * 0.86
    dome = (
        f'<path d="M{fmt(CX - r)},{fmt(yb - 14)} C{fmt(CX - r)},{fmt(top - 10)} '
        f'{fmt(CX + r)},{fmt(top - 10)} {fmt(CX + r)},{fmt(yb - 14)} Z" fill="{color}" {outline(LINE)}/>'
    )
    seams = (
        f'<path d="M{CX},{fmt(top + 4)} L{CX},{fmt(yb - 20)}" stroke="{darker(color)}" '
        'stroke-width="8" stroke-linecap="round"/>'
    )
    visor = (
        f'<ellipse cx="{CX}" cy="{fmt(yb - 16)}" rx="{fmt(r * 1.04)}" ry="26" '
        f'fill="{darker(color, 0.18)}" {outline(LINE)}/>'
    )
    button = f'<circle cx="{CX}" cy="{fmt(top + 4)}" r="14" fill="{darker(color)}" {outline(8)}/>'
    return dome + shine(CX - r * 0.45, (top + yb) / 2 - 20, 36, 16) + seams + visor + button


def hat_beanie(top, yb, hw, color, accent):
    r = hw * 0.95
    dome = (
        f'<path d="M{fmt(CX - r)},{fmt(yb - 30)} C{fmt(CX - r)},{fmt(top + 10)} '
        f'{fmt(CX + r)},{fmt(top + 10)} {fmt(CX + r)},{fmt(yb - 30)} Z" fill="{color}" {outline(LINE)}/>'
    )
    stripe_y = (top + yb) / 2 + 8
    dome_fill = dome.replace(f'fill="{color}" {outline(LINE)}', 'fill="#000"')
    stripe = (
        f'<clipPath id="beanie">{dome_fill}</clipPath><g clip-path="url(#beanie)">'
        f'<path d="M{fmt(CX - r * 1.1)},{fmt(stripe_y)} Q{CX},{fmt(stripe_y - 40)} '
        f'{fmt(CX + r * 1.1)},{fmt(stripe_y)}" fill="none" stroke="{accent}" stroke-width="22"/></g>'
    )
    cuff = (
        f'<rect x="{fmt(CX - r * 1.02)}" y="{fmt(yb - 50)}" width="{fmt(r * 2.04)}" height="48" '
        f'rx="22" fill="{accent}" {outline(LINE)}/>'
    )
    pom = f'<circle cx="{CX}" cy="{fmt(top + 34)}" r="32" fill="{accent}" {outline(LINE)}/>'
    return dome + stripe + shine(CX - r * 0.45, stripe_y - 40, 34, 14) + cuff + pom


def hat_beret(top, yb, hw, color, _):
    r = hw * 1.0
    stem = (
        f'<path d="M{CX + 10},{fmt(top + 30)} L{CX + 24},{fmt(top + 4)}" stroke="{INK}" '
        'stroke-width="14" stroke-linecap="round"/>'
    )
    disc = (
        f'<path d="M{fmt(CX - r)},{fmt(yb - 20)} C{fmt(CX - r * 1.1)},{fmt(top + 20)} '
        f'{fmt(CX + r * 1.2)},{fmt(top + 6)} {fmt(CX + r * 1.05)},{fmt(yb - 34)} '
        f'Q{CX},{fmt(yb + 4)} {fmt(CX - r)},{fmt(yb - 20)} Z" fill="{color}" {outline(LINE)}/>'
    )
    band = (
        f'<path d="M{fmt(CX - r * 0.8)},{fmt(yb - 16)} Q{CX},{fmt(yb + 2)} {fmt(CX + r * 0.84)},'
        f'{fmt(yb - 26)}" fill="none" stroke="{darker(color)}" stroke-width="12" stroke-linecap="round"/>'
    )
    return stem + disc + shine(CX - r * 0.4, top + 40, 40, 14, -10) + band


def hat_boater(top, yb, hw, color, accent):
    r = hw * 0.74
    brim = (
        f'<ellipse cx="{CX}" cy="{fmt(yb - 18)}" rx="{fmt(hw * 1.18)}" ry="22" fill="{color}" '
        f"{outline(LINE)}/>"
    )
    crown = (
        f'<path d="M{fmt(CX - r)},{fmt(yb - 22)} L{fmt(CX - r)},{fmt(top + 22)} '
        f'Q{CX},{fmt(top + 2)} {fmt(CX + r)},{fmt(top + 22)} L{fmt(CX + r)},{fmt(yb - 22)} '
        f'Q{CX},{fmt(yb - 4)} {fmt(CX - r)},{fmt(yb - 22)} Z" fill="{color}" {outline(LINE)}/>'
    )
    band = (
        f'<path d="M{fmt(CX - r)},{fmt(yb - 44)} Q{CX},{fmt(yb - 26)} {fmt(CX + r)},{fmt(yb - 44)}" '
        f'fill="none" stroke="{accent}" stroke-width="22"/>'
    )
    return brim + crown + band + shine(CX - r * 0.5, top + 34, 24, 10, 0)


def hat_crown(top, yb, hw, color, accent):
    r = hw * 0.84
    peaks = 5
    points = [(CX - r, yb - 16)]
    for i in range(peaks * 2 + 1):
        x = CX - r + 2 * r * i / (peaks * 2)
        y = top + 18 if i % 2 == 0 else top + (yb - top) * 0.46
        points.append((x, y))
    points.append((CX + r, yb - 16))
    body = f'<polygon points="{pts(points)}" fill="{color}" {outline(LINE)}/>'
    balls = "".join(
        f'<circle cx="{fmt(CX - r + 2 * r * i / peaks)}" cy="{fmt(top + 18)}" r="14" fill="#FFFFFF" '
        f"{outline(6)}/>"
        for i in range(peaks + 1)
    )
    band = (
        f'<rect x="{fmt(CX - r - 6)}" y="{fmt(yb - 56)}" width="{fmt(2 * r + 12)}" height="48" '
        f'rx="16" fill="{darker(color, 0.12)}" {outline(LINE)}/>'
    )
    gems = "".join(
        gem(CX + dx, yb - 32, 17, col)
        for dx, col in ((-r * 0.6, C["red"]), (0, C["blue"]), (r * 0.6, C["green"]))
    )
    return body + shine(CX - r * 0.5, top + 70, 30, 14) + balls + band + gems + sparkles(
        [(CX - r * 0.95, top + 60), (CX + r * 0.9, top + 40)], 20
    )


def hat_wizard(top, yb, hw, color, accent):
    r = hw * 0.62
    cone = (
        f'<path d="M{fmt(CX - r)},{fmt(yb - 30)} Q{fmt(CX - r * 0.2)},{fmt(top + 60)} '
        f'{fmt(CX + r * 0.55)},{fmt(top + 8)} Q{fmt(CX + r * 0.3)},{fmt(top + 100)} '
        f'{fmt(CX + r)},{fmt(yb - 30)} Z" fill="{color}" {outline(LINE)}/>'
    )
    brim = (
        f'<ellipse cx="{CX}" cy="{fmt(yb - 26)}" rx="{fmt(hw * 1.1)}" ry="24" fill="{color}" '
        f"{outline(LINE)}/>"
    )
    band = (
        f'<path d="M{fmt(CX - r * 0.92)},{fmt(yb - 50)} Q{CX},{fmt(yb - 34)} {fmt(CX + r * 0.92)},'
        f'{fmt(yb - 50)}" fill="none" stroke="{accent}" stroke-width="18"/>'
    )
    stars = "".join(
        star_shape(x, y, s, accent)
        for x, y, s in ((CX - r * 0.3, top + 140, 24), (CX + r * 0.25, top + 90, 16), (CX + r * 0.45, yb - 90, 18))
    )
    return cone + brim + band + stars + sparkles([(CX + r * 0.55, top + 10), (CX - hw, yb - 60)], 20)


def hat_bowler(top, yb, hw, color, accent):
    r = hw * 0.72
    brim = (
        f'<path d="M{fmt(CX - hw * 1.02)},{fmt(yb - 22)} Q{CX},{fmt(yb + 2)} {fmt(CX + hw * 1.02)},'
        f'{fmt(yb - 22)} Q{CX},{fmt(yb - 40)} {fmt(CX - hw * 1.02)},{fmt(yb - 22)} Z" '
        f'fill="{color}" {outline(LINE)}/>'
    )
    dome = (
        f'<path d="M{fmt(CX - r)},{fmt(yb - 26)} C{fmt(CX - r)},{fmt(top - 6)} {fmt(CX + r)},'
        f'{fmt(top - 6)} {fmt(CX + r)},{fmt(yb - 26)} Z" fill="{color}" {outline(LINE)}/>'
    )
    band = (
        f'<path d="M{fmt(CX - r * 0.98)},{fmt(yb - 42)} L{fmt(CX + r * 0.98)},{fmt(yb - 42)}" '
        f'stroke="{accent}" stroke-width="18"/>'
    )
    return brim + dome + band + shine(CX - r * 0.45, top + 36, 26, 12)


def hat_party(top, yb, hw, color, accent):
    r = hw * 0.58
    cone = f'<polygon points="{pts([(CX - r, yb - 16), (CX, top + 34), (CX + r, yb - 16)])}"'
    clip = f'<clipPath id="party">{cone}/></clipPath>'
    stripes = "".join(
        f'<path d="M{fmt(CX - r - 40)},{fmt(y + 40)} L{fmt(CX + r + 40)},{fmt(y - 40)}" '
        f'stroke="{accent}" stroke-width="20"/>'
        for y in range(int(top + 60), int(yb), 52)
    )
    return (
        clip
        + f'{cone} fill="{color}"/>'
        + f'<g clip-path="url(#party)">{stripes}</g>'
        + f'{cone} fill="none" {outline(LINE)}/>'
        + f'<circle cx="{CX}" cy="{fmt(top + 32)}" r="26" fill="{C["yellow"]}" {outline(LINE)}/>'
        + dots_row(CX - r * 0.5, yb - 60, 3, r * 0.5, C["yellow"])
    )


def hat_cowboy(top, yb, hw, color, accent):
    r = hw * 0.66
    crown = (
        f'<path d="M{fmt(CX - r)},{fmt(yb - 30)} C{fmt(CX - r * 1.05)},{fmt(top + 10)} '
        f'{fmt(CX - r * 0.3)},{fmt(top + 2)} {CX},{fmt(top + 26)} C{fmt(CX + r * 0.3)},{fmt(top + 2)} '
        f'{fmt(CX + r * 1.05)},{fmt(top + 10)} {fmt(CX + r)},{fmt(yb - 30)} Z" fill="{color}" '
        f"{outline(LINE)}/>"
    )
    brim = (
        f'<path d="M{fmt(CX - hw * 1.25)},{fmt(yb - 56)} Q{fmt(CX - hw * 1.1)},{fmt(yb - 6)} {CX},'
        f'{fmt(yb - 10)} Q{fmt(CX + hw * 1.1)},{fmt(yb - 6)} {fmt(CX + hw * 1.25)},{fmt(yb - 56)} '
        f'Q{fmt(CX + hw * 0.9)},{fmt(yb - 36)} {CX},{fmt(yb - 36)} Q{fmt(CX - hw * 0.9)},'
        f'{fmt(yb - 36)} {fmt(CX - hw * 1.25)},{fmt(yb - 56)} Z" fill="{darker(color, 0.1)}" '
        f"{outline(LINE)}/>"
    )
    band = (
        f'<path d="M{fmt(CX - r * 0.98)},{fmt(yb - 46)} Q{CX},{fmt(yb - 36)} {fmt(CX + r * 0.98)},'
        f'{fmt(yb - 46)}" fill="none" stroke="{accent}" stroke-width="14"/>'
    )
    return crown + shine(CX - r * 0.5, top + 40, 20, 10) + band + brim


def star_shape(x, y, r, color, line=6):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        points.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return f'<polygon points="{pts(points)}" fill="{color}" {outline(line)}/>'


def dots_row(x, y, n, step, color):
    return "".join(
        f'<circle cx="{fmt(x + i * step)}" cy="{fmt(y)}" r="10" fill="{color}" {outline(5)}/>'
        for i in range(n)
    )


HAT_DESIGNS = {
    "costume0013": (hat_cap, C["red"], None),
    "costume0014": (hat_beanie, C["green"], "#FFFFFF"),
    "costume0015": (hat_beret, C["purple"], None),
    "costume0016": (hat_boater, "#F6D27A", C["red"]),
    "costume0017": (hat_crown, C["gold"], None),
    "costume0018": (hat_wizard, C["navy"], C["gold"]),
    "costume0019": (hat_bowler, C["black"], C["red"]),
    "costume0020": (hat_party, C["pink"], "#FFFFFF"),
    "costume0021": (hat_cowboy, C["brown"], C["cream"]),
}
HAT_SPREAD = {hat_boater: 1.22, hat_wizard: 1.14, hat_bowler: 1.06, hat_cowboy: 1.3}


def hat(name):
    hadj, xadj, yadj = cat.HATS[name]
    h = stage_to_body(hadj)
    top = -h * yadj
    yb = top + h - 6
    hw = head_half_width(yb)
    draw, color, accent = HAT_DESIGNS[name]
    width = fitted_width(hw * HAT_SPREAD.get(draw, 1.0) + 8, xadj)
    return part_doc(draw(top + 8, yb, hw, color, accent), width, h, xadj, top)


# ---------------------------------------------------------------- mustaches


def mustache_shape(top, bottom, half, droop, color, curl=False, tips_up=0.0):
    thick = bottom - top
    y0 = top
    right = (
        f"M{CX},{fmt(y0 + thick * 0.12)} "
        f"C{fmt(CX + half * 0.35)},{fmt(y0 - thick * 0.18)} {fmt(CX + half * 0.8)},"
        f"{fmt(y0 + droop - thick * 0.2 - tips_up)} {fmt(CX + half)},{fmt(y0 + droop - tips_up)} "
        f"C{fmt(CX + half * 0.78)},{fmt(y0 + droop + thick * 0.55)} {fmt(CX + half * 0.3)},"
        f"{fmt(bottom)} {CX},{fmt(y0 + thick * 0.7)}"
    )
    left = (
        f" C{fmt(CX - half * 0.3)},{fmt(bottom)} {fmt(CX - half * 0.78)},"
        f"{fmt(y0 + droop + thick * 0.55)} {fmt(CX - half)},{fmt(y0 + droop - tips_up)} "
        f"C{fmt(CX - half * 0.8)},{fmt(y0 + droop - thick * 0.2 - tips_up)} {fmt(CX - half * 0.35)},"
        f"{fmt(y0 - thick * 0.18)} {CX},{fmt(y0 + thick * 0.12)} Z"
    )
    out = ""
    if curl:
        for s in (-1, 1):
            x = CX + s * half
            y = y0 + droop - tips_up
            out += (
                f'<path d="M{fmt(x)},{fmt(y)} q{fmt(s * 26)},-8 {fmt(s * 20)},-34 '
                f'q{fmt(-s * 6)},-18 {fmt(-s * 22)},-6" fill="none" stroke="{INK}" stroke-width="26" '
                'stroke-linecap="round"/>'
                f'<path d="M{fmt(x)},{fmt(y)} q{fmt(s * 26)},-8 {fmt(s * 20)},-34 '
                f'q{fmt(-s * 6)},-18 {fmt(-s * 22)},-6" fill="none" stroke="{color}" stroke-width="12" '
                'stroke-linecap="round"/>'
            )
    out += f'<path d="{right}{left}" fill="{color}" {outline(LINE)}/>'
    return out + shine(CX - half * 0.45, top + thick * 0.3, half * 0.16, thick * 0.12, -8)


MUSTACHE_DESIGNS = {
    # name: (half width, droop, colour, curl, tips up)
    "costume0022": (116, 20, C["chocolate"], False, 0),
    "costume0023": (124, 10, C["black"], True, 26),
    "costume0024": (130, 44, C["ginger"], False, 0),
    "costume0025": (118, 10, C["brown"], True, 12),
    "costume0026": (126, 6, C["black"], False, 6),
    "costume0027": (114, 26, C["grey"], False, 0),
    "costume0028": (106, 4, C["chocolate"], True, 8),
    "costume0029": (80, 8, C["ginger"], False, 0),
}


def mustache(name):
    hadj, xadj, yadj = cat.MUSTACHES[name]
    h = stage_to_body(hadj)
    top = BODY_H * yadj
    half, droop, color, curl, tips = MUSTACHE_DESIGNS[name]
    hair_top = max(top + 6 + tips, NOSE_CY + 12)
    bottom = top + h - 10
    reach = half + (40 if curl else 0)
    width = fitted_width(reach, xadj)
    body = mustache_shape(hair_top, bottom, half, min(droop, (bottom - hair_top) * 0.6), color, curl, tips)
    return part_doc(body, width, h, xadj, top)


# ---------------------------------------------------------------- specs


def lens_path(kind, x, y, rx, ry):
    if kind == "round":
        return f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rx)}" ry="{fmt(ry)}"'
    if kind == "square":
        return (
            f'<rect x="{fmt(x - rx)}" y="{fmt(y - ry * 0.86)}" width="{fmt(2 * rx)}" '
            f'height="{fmt(ry * 1.72)}" rx="{fmt(rx * 0.34)}"'
        )
    if kind == "heart":
        d = (
            f"M{fmt(x)},{fmt(y + ry)} C{fmt(x - rx * 1.5)},{fmt(y)} {fmt(x - rx * 0.9)},"
            f"{fmt(y - ry * 1.2)} {fmt(x)},{fmt(y - ry * 0.45)} C{fmt(x + rx * 0.9)},"
            f"{fmt(y - ry * 1.2)} {fmt(x + rx * 1.5)},{fmt(y)} {fmt(x)},{fmt(y + ry)} Z"
        )
        return f'<path d="{d}"'
    if kind == "star":
        points = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = 1.0 if i % 2 == 0 else 0.56
            points.append((x + rx * 1.08 * rr * math.cos(a), y + ry * 1.1 * rr * math.sin(a) + ry * 0.08))
        return f'<polygon points="{pts(points)}"'
    if kind == "aviator":
        d = (
            f"M{fmt(x - rx)},{fmt(y - ry * 0.7)} L{fmt(x + rx)},{fmt(y - ry * 0.7)} "
            f"C{fmt(x + rx * 1.05)},{fmt(y + ry * 0.4)} {fmt(x + rx * 0.4)},{fmt(y + ry)} {fmt(x)},"
            f"{fmt(y + ry)} C{fmt(x - rx * 0.6)},{fmt(y + ry)} {fmt(x - rx * 1.05)},{fmt(y + ry * 0.2)} "
            f"{fmt(x - rx)},{fmt(y - ry * 0.7)} Z"
        )
        return f'<path d="{d}"'
    raise ValueError(kind)


def specs_shape(kind, frame, glass, rx, ry, frame_w=16, extra=""):
    out = []
    for s in (-1, 1):
        x = CX + s * EYE_DX
        out.append(
            f'<path d="M{fmt(x + s * rx * 0.9)},{fmt(EYE_CY - ry * 0.35)} L{fmt(x + s * (rx + 42))},'
            f'{fmt(EYE_CY - ry * 0.55)}" stroke="{INK}" stroke-width="{frame_w + 12}" stroke-linecap="round"/>'
            f'<path d="M{fmt(x + s * rx * 0.9)},{fmt(EYE_CY - ry * 0.35)} L{fmt(x + s * (rx + 42))},'
            f'{fmt(EYE_CY - ry * 0.55)}" stroke="{frame}" stroke-width="{frame_w}" stroke-linecap="round"/>'
        )
    bridge = (
        f'<path d="M{fmt(CX - EYE_DX + rx * 0.8)},{fmt(EYE_CY - ry * 0.25)} Q{CX},{fmt(EYE_CY - ry * 0.7)} '
        f'{fmt(CX + EYE_DX - rx * 0.8)},{fmt(EYE_CY - ry * 0.25)}" fill="none" stroke="{INK}" '
        f'stroke-width="{frame_w + 12}" stroke-linecap="round"/>'
        f'<path d="M{fmt(CX - EYE_DX + rx * 0.8)},{fmt(EYE_CY - ry * 0.25)} Q{CX},{fmt(EYE_CY - ry * 0.7)} '
        f'{fmt(CX + EYE_DX - rx * 0.8)},{fmt(EYE_CY - ry * 0.25)}" fill="none" stroke="{frame}" '
        f'stroke-width="{frame_w}" stroke-linecap="round"/>'
    )
    out.append(bridge)
    for s, g in ((-1, glass[0]), (1, glass[1])):
        x = CX + s * EYE_DX
        shape = lens_path(kind, x, EYE_CY, rx, ry)
        out.append(f'{shape} fill="{g[0]}" fill-opacity="{g[1]}" stroke="{INK}" stroke-width="{frame_w + 12}" stroke-linejoin="round"/>')
        out.append(f'{shape} fill="none" stroke="{frame}" stroke-width="{frame_w}" stroke-linejoin="round"/>')
        out.append(
            f'<path d="M{fmt(x - rx * 0.45)},{fmt(EYE_CY - ry * 0.3)} L{fmt(x - rx * 0.15)},'
            f'{fmt(EYE_CY - ry * 0.55)}" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" opacity="0.8"/>'
        )
    return "".join(out) + extra


CLEAR = ("#DFF6FF", 0.35)
SPECS_DESIGNS = {
    "costume0030": ("round", C["red"], (CLEAR, CLEAR)),
    "costume0031": ("round", C["blue"], (CLEAR, CLEAR)),
    "costume0032": ("square", C["black"], (CLEAR, CLEAR)),
    "costume0033": ("square", C["green"], (CLEAR, CLEAR)),
    "costume0034": ("round", C["pink"], (CLEAR, CLEAR)),
    "costume0035": ("square", C["orange"], (CLEAR, CLEAR)),
    "costume0036": ("round", C["purple"], (CLEAR, CLEAR)),
    "costume0037": ("square", C["teal"], (CLEAR, CLEAR)),
    "costume0038": ("star", C["gold"], (("#FFE98A", 0.55), ("#FFE98A", 0.55))),
    "costume0039": ("heart", C["gold"], (("#FF77B7", 0.55), ("#FF77B7", 0.55))),
    "costume0040": ("round", C["gold"], (("#9BE7FF", 0.5), ("#9BE7FF", 0.5))),
    "costume0041": ("aviator", C["silver"], (("#2D2340", 0.85), ("#2D2340", 0.85))),
    "costume0042": ("square", "#FFFFFF", (("#FF3B3B", 0.6), ("#2E9BFF", 0.6))),
    "costume0043": ("heart", C["red"], (("#FFB3C7", 0.5), ("#FFB3C7", 0.5))),
    "costume0044": ("star", C["blue"], (("#BDE7FF", 0.5), ("#BDE7FF", 0.5))),
    "costume0045": ("round", C["lime"], (("#E6FFD0", 0.45), ("#E6FFD0", 0.45))),
}


def specs(name):
    hadj, xadj, yadj = cat.SPECS[name]
    h = stage_to_body(hadj)
    top = BODY_H * yadj
    room = min(EYE_CY - top, top + h - EYE_CY) - 16
    kind, frame, glass = SPECS_DESIGNS[name]
    ry = room
    rx = min(ry * 1.12, EYE_DX - 22)
    extra = ""
    if name in cat.GRAND:
        extra = "".join(gem(CX + s * (EYE_DX + rx * 0.75), EYE_CY - ry * 0.7, 14, col) for s, col in ((-1, C["red"]), (1, C["blue"])))
        extra += sparkles([(CX, EYE_CY + ry * 0.7)], 16)
    body = specs_shape(kind, frame, glass, rx, ry, 16, extra)
    width = fitted_width(EYE_DX + rx + 48, xadj, 10)
    return part_doc(body, width, h, xadj, top)


# ---------------------------------------------------------------- ties


def bow_tie(top, bottom, color, accent, pattern):
    cy = (top + bottom) / 2
    hh = (bottom - top) / 2
    hw = hh * 2.1
    wings = (
        f'<path d="M{CX},{fmt(cy)} L{fmt(CX - hw)},{fmt(cy - hh)} Q{fmt(CX - hw - 18)},{fmt(cy)} '
        f'{fmt(CX - hw)},{fmt(cy + hh)} Z M{CX},{fmt(cy)} L{fmt(CX + hw)},{fmt(cy - hh)} '
        f'Q{fmt(CX + hw + 18)},{fmt(cy)} {fmt(CX + hw)},{fmt(cy + hh)} Z"'
    )
    clip = f'<clipPath id="bow"><path d="{wings.split("d=")[1][1:-1]}"/></clipPath>'
    decor = ""
    if pattern == "dots":
        decor = "".join(
            f'<circle cx="{fmt(CX + s * hw * f)}" cy="{fmt(cy + dy)}" r="{fmt(hh * 0.16)}" fill="{accent}"/>'
            for s in (-1, 1)
            for f, dy in ((0.5, -hh * 0.3), (0.78, hh * 0.35), (0.45, hh * 0.5))
        )
    elif pattern == "stripes":
        decor = "".join(
            f'<path d="M{fmt(CX + x)},{fmt(cy - hh - 20)} L{fmt(CX + x + 40)},{fmt(cy + hh + 20)}" '
            f'stroke="{accent}" stroke-width="{fmt(hh * 0.22)}"/>'
            for x in range(int(-hw), int(hw), max(12, int(hh * 0.55)))
        )
    elif pattern == "tartan":
        decor = "".join(
            f'<path d="M{fmt(CX - hw)},{fmt(cy + d)} L{fmt(CX + hw)},{fmt(cy + d)}" stroke="{accent}" '
            f'stroke-width="{fmt(hh * 0.16)}" opacity="0.8"/>'
            f'<path d="M{fmt(CX + d * 2)},{fmt(cy - hh)} L{fmt(CX + d * 2)},{fmt(cy + hh)}" '
            f'stroke="{accent}" stroke-width="{fmt(hh * 0.16)}" opacity="0.8"/>'
            for d in (-hh * 0.5, hh * 0.5)
        )
    return (
        clip
        + f'{wings} fill="{color}"/>'
        + f'<g clip-path="url(#bow)">{decor}</g>'
        + f'{wings} fill="none" {outline(LINE)}/>'
        + f'<rect x="{fmt(CX - hh * 0.5)}" y="{fmt(cy - hh * 0.55)}" width="{fmt(hh)}" '
        f'height="{fmt(hh * 1.1)}" rx="{fmt(hh * 0.3)}" fill="{darker(color, 0.15)}" {outline(LINE)}/>'
    ), hw + 20


def neck_tie(top, bottom, color, accent, pattern):
    h = bottom - top
    knot_h = h * 0.3
    kw = h * 0.34
    blade_w = h * 0.62
    knot = (
        f'<path d="M{fmt(CX - kw)},{fmt(top)} L{fmt(CX + kw)},{fmt(top)} L{fmt(CX + kw * 0.7)},'
        f'{fmt(top + knot_h)} L{fmt(CX - kw * 0.7)},{fmt(top + knot_h)} Z" fill="{darker(color, 0.15)}" '
        f"{outline(LINE)}/>"
    )
    blade = (
        f'<path d="M{fmt(CX - kw * 0.7)},{fmt(top + knot_h)} L{fmt(CX - blade_w)},{fmt(bottom - h * 0.22)} '
        f'L{CX},{fmt(bottom)} L{fmt(CX + blade_w)},{fmt(bottom - h * 0.22)} L{fmt(CX + kw * 0.7)},'
        f'{fmt(top + knot_h)} Z" fill="{color}" {outline(LINE)}/>'
    )
    decor = ""
    if pattern == "stripes":
        decor = "".join(
            f'<path d="M{fmt(CX - blade_w * 0.7)},{fmt(top + knot_h + h * f)} L{fmt(CX + blade_w * 0.7)},'
            f'{fmt(top + knot_h + h * f - h * 0.12)}" stroke="{accent}" stroke-width="{fmt(h * 0.06)}" '
            'stroke-linecap="round"/>'
            for f in (0.18, 0.38)
        )
    return blade + decor + knot, blade_w + 20


def scarf(top, bottom, color, accent, pattern):
    h = bottom - top
    hw = h * 1.05
    band = (
        f'<path d="M{fmt(CX - hw)},{fmt(top + h * 0.05)} Q{CX},{fmt(top + h * 0.42)} {fmt(CX + hw)},'
        f'{fmt(top + h * 0.05)} L{fmt(CX + hw * 0.9)},{fmt(top + h * 0.34)} Q{CX},{fmt(top + h * 0.7)} '
        f'{fmt(CX - hw * 0.9)},{fmt(top + h * 0.34)} Z" fill="{color}" {outline(LINE)}/>'
    )
    tip = (
        f'<path d="M{fmt(CX - h * 0.34)},{fmt(top + h * 0.45)} L{fmt(CX + h * 0.34)},{fmt(top + h * 0.45)} '
        f'L{CX},{fmt(bottom)} Z" fill="{color}" {outline(LINE)}/>'
    )
    dots = "".join(
        f'<circle cx="{fmt(CX + dx)}" cy="{fmt(top + h * dy)}" r="{fmt(h * 0.06)}" fill="{accent}"/>'
        for dx, dy in ((-hw * 0.55, 0.3), (hw * 0.55, 0.3), (0, 0.62), (-h * 0.12, 0.5), (h * 0.12, 0.5))
    )
    return tip + band + dots, hw + 20


TIE_DESIGNS = {
    "costume0001": (bow_tie, C["red"], "#FFFFFF", "dots"),
    "costume0002": (bow_tie, C["blue"], "#FFFFFF", "plain"),
    "costume0003": (bow_tie, C["green"], C["yellow"], "stripes"),
    "costume0004": (bow_tie, C["purple"], C["pink"], "dots"),
    "costume0005": (bow_tie, C["yellow"], C["orange"], "stripes"),
    "costume0006": (bow_tie, C["pink"], "#FFFFFF", "plain"),
    "costume0007": (neck_tie, C["blue"], C["yellow"], "stripes"),
    "costume0008": (bow_tie, C["red"], C["gold"], "dots"),
    "costume0009": (bow_tie, C["gold"], C["purple"], "dots"),
    "costume0010": (bow_tie, C["teal"], C["navy"], "tartan"),
    "costume0011": (bow_tie, C["black"], C["grey"], "plain"),
    "costume0012": (scarf, C["red"], "#FFFFFF", "dots"),
}


def tie(name):
    hadj, xadj, yadj = cat.TIES[name]
    h = stage_to_body(hadj)
    top = BODY_H * yadj
    draw, color, accent, pattern = TIE_DESIGNS[name]
    body, reach = draw(top + 10, top + h - 10, color, accent, pattern)
    if name in cat.GRAND:
        body += sparkles([(CX + reach - 30, top + 22), (CX - reach + 34, top + h - 24)], 14)
    width = fitted_width(reach, xadj, 6)
    return part_doc(body, width, h, xadj, top)


# ---------------------------------------------------------------- shoes and socks


def pair_box(pair):
    height, x, y = pair
    return x * BODY_W, y * BODY_H, stage_to_body(height)


def pair_width(pair):
    """Width that centres the two pictures of a pair on the body, the step apart."""
    return BODY_W * (1 - 2 * pair[1] - cat.PAIR_STEP)


def pair_doc(body, pair, scale=1.5):
    x0, y0, h = pair_box(pair)
    pw, ph, w = pixel_box(pair_width(pair), h, scale)
    return doc(pw, ph, body, (x0, y0, w, h))


def shoe_shape(color, sole, accent, grand=False):
    x0, y0, h = pair_box(cat.SHOE_PAIR)
    w = pair_width(cat.SHOE_PAIR)
    cx = x0 + w / 2
    top, bottom = y0 + 6, y0 + h - 6
    half = w / 2 - 8
    upper = (
        f'<path d="M{fmt(cx - half)},{fmt(bottom - 14)} C{fmt(cx - half)},{fmt(top - 6)} '
        f'{fmt(cx + half)},{fmt(top - 6)} {fmt(cx + half)},{fmt(bottom - 14)} Z" fill="{color}" '
        f"{outline(9)}/>"
    )
    sole_band = (
        f'<rect x="{fmt(cx - half - 2)}" y="{fmt(bottom - 20)}" width="{fmt(2 * half + 4)}" height="20" '
        f'rx="9" fill="{sole}" {outline(9)}/>'
    )
    toe = (
        f'<path d="M{fmt(cx - half * 0.55)},{fmt(bottom - 20)} Q{fmt(cx)},{fmt(bottom - 44)} '
        f'{fmt(cx + half * 0.55)},{fmt(bottom - 20)}" fill="none" stroke="{accent}" stroke-width="8" '
        'stroke-linecap="round"/>'
    )
    laces = "".join(
        f'<path d="M{fmt(cx - 14)},{fmt(top + 12 + i * 11)} L{fmt(cx + 14)},{fmt(top + 12 + i * 11)}" '
        'stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'
        for i in range(2)
    )
    extra = ""
    if grand:
        extra = gem(cx, bottom - 30, 10, C["red"]) + sparkles([(cx - half * 0.7, top + 10)], 10)
    return upper + shine(cx - half * 0.5, top + 14, 14, 6, -10) + toe + sole_band + laces + extra


def sock_shape(color, cuff, pattern, accent, grand=False):
    x0, y0, h = pair_box(cat.SOCK_PAIR)
    w = pair_width(cat.SOCK_PAIR)
    cx = x0 + w / 2
    half = w / 2 - 7
    top, bottom = y0 + 6, y0 + h - 2
    clip_id = "sock"
    tube = (
        f'<rect x="{fmt(cx - half)}" y="{fmt(top)}" width="{fmt(2 * half)}" height="{fmt(bottom - top - 4)}" '
        f'rx="{fmt(half * 0.45)}"'
    )
    decor = ""
    if pattern == "stripes":
        decor = "".join(
            f'<rect x="{fmt(cx - half)}" y="{fmt(top + 30 + i * 22)}" width="{fmt(2 * half)}" height="11" '
            f'fill="{accent}"/>'
            for i in range(3)
        )
    elif pattern == "dots":
        decor = "".join(
            f'<circle cx="{fmt(cx + dx)}" cy="{fmt(top + dy)}" r="7" fill="{accent}"/>'
            for dx, dy in ((-16, 36), (14, 50), (-8, 66), (18, 76))
        )
    elif pattern == "rainbow":
        cols = [C["red"], C["orange"], C["yellow"], C["green"], C["blue"], C["purple"]]
        decor = "".join(
            f'<rect x="{fmt(cx - half)}" y="{fmt(top + 24 + i * 10)}" width="{fmt(2 * half)}" height="10" '
            f'fill="{c}"/>'
            for i, c in enumerate(cols)
        )
    elif pattern == "stars":
        decor = star_shape(cx - 10, top + 46, 13, accent, 3) + star_shape(cx + 14, top + 70, 11, accent, 3)
    elif pattern == "heart":
        decor = (
            f'<path d="M{fmt(cx)},{fmt(top + 78)} C{fmt(cx - 30)},{fmt(top + 58)} {fmt(cx - 16)},{fmt(top + 36)} '
            f'{fmt(cx)},{fmt(top + 50)} C{fmt(cx + 16)},{fmt(top + 36)} {fmt(cx + 30)},{fmt(top + 58)} '
            f'{fmt(cx)},{fmt(top + 78)} Z" fill="{accent}"/>'
        )
    extra = sparkles([(cx + half * 0.5, top + 34)], 9) if grand else ""
    return (
        f'<clipPath id="{clip_id}">{tube}/></clipPath>'
        + f'{tube} fill="{color}"/>'
        + f'<g clip-path="url(#{clip_id})">{decor}</g>'
        + f'{tube} fill="none" {outline(9)}/>'
        + f'<rect x="{fmt(cx - half - 3)}" y="{fmt(top)}" width="{fmt(2 * half + 6)}" height="20" rx="8" '
        f'fill="{cuff}" {outline(9)}/>'
        + extra
    )


SHOE_DESIGNS = {
    "default_shoes.png": (C["navy"], "#FFFFFF", C["sky"]),
    "shoes0001.png": (C["red"], "#FFFFFF", C["yellow"]),
    "shoes0002.png": (C["blue"], "#FFFFFF", C["lime"]),
    "shoes0003.png": (C["green"], "#FFFFFF", C["yellow"]),
    "shoes0004.png": (C["purple"], "#FFFFFF", C["pink"]),
    "shoes0005.png": (C["gold"], C["orange"], "#FFFFFF"),
    "shoes0006.png": (C["pink"], C["gold"], C["purple"]),
    "shoes0007.png": (C["teal"], "#FFFFFF", C["navy"]),
    "shoes0008.png": (C["black"], "#FFFFFF", C["red"]),
    "shoes0009.png": (C["orange"], C["brown"], "#FFFFFF"),
}
SOCK_DESIGNS = {
    "default_socks.png": ("#FFFFFF", C["silver"], "plain", None),
    "socks0001.png": (C["red"], "#FFFFFF", "stripes", "#FFFFFF"),
    "socks0002.png": (C["blue"], C["navy"], "dots", "#FFFFFF"),
    "socks0003.png": (C["green"], C["lime"], "stripes", C["yellow"]),
    "socks0004.png": (C["yellow"], C["orange"], "dots", C["orange"]),
    "socks0005.png": (C["pink"], "#FFFFFF", "heart", C["red"]),
    "socks0006.png": (C["purple"], C["pink"], "stripes", C["pink"]),
    "socks0007.png": (C["teal"], "#FFFFFF", "plain", None),
    "socks0008.png": (C["orange"], C["red"], "stripes", C["red"]),
    "socks0009.png": ("#FFFFFF", C["gold"], "rainbow", None),
    "socks0010.png": (C["navy"], C["gold"], "stars", C["gold"]),
    "socks0011.png": (C["gold"], C["red"], "stars", "#FFFFFF"),
    "socks0012.png": (C["pink"], C["gold"], "rainbow", None),
}


def shoe(name):
    return pair_doc(shoe_shape(*SHOE_DESIGNS[name], grand=name in cat.GRAND), cat.SHOE_PAIR)


def sock(name):
    return pair_doc(sock_shape(*SOCK_DESIGNS[name], grand=name in cat.GRAND), cat.SOCK_PAIR)


def all_costumes():
    pictures = {}
    for name in cat.HATS:
        pictures[name] = hat(name)
    for name in cat.MUSTACHES:
        pictures[name] = mustache(name)
    for name in cat.SPECS:
        pictures[name] = specs(name)
    for name in cat.TIES:
        pictures[name] = tie(name)
    for name in SHOE_DESIGNS:
        pictures[name] = shoe(name)
    for name in SOCK_DESIGNS:
        pictures[name] = sock(name)
    return pictures
