"""The house style in code: palette, outline and the SVG document wrapper every picture uses."""

INK = "#2D2340"  # the one outline colour of the whole set
WHITE = "#FFFFFF"
PALETTE = {
    "red": "#FF5A5F",
    "orange": "#FF9F1C",
    "yellow": "#FFD23F",
    "gold": "#FFC83D",
    "lime": "#A8E05F",
    "green": "#3DCB7A",
    "teal": "#2EC4B6",
    "sky": "#5BC0EB",
    "blue": "#3A86FF",
    "navy": "#2F4B9A",
    "purple": "#9B5DE5",
    "pink": "#FF77B7",
    "rose": "#FFB3C7",
    "brown": "#A0673A",
    "chocolate": "#6B4226",
    "ginger": "#D9772B",
    "black": "#3A3347",
    "grey": "#A7A9B4",
    "silver": "#D7DBE3",
    "cream": "#FFF1D0",
}


def doc(width, height, body, view=None):
    """An SVG document of `width` x `height` pixels at 1x; `view` is the viewBox (x, y, w, h)."""
    vx, vy, vw, vh = view if view else (0, 0, width, height)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{fmt(vx)} {fmt(vy)} {fmt(vw)} {fmt(vh)}">\n{body}\n</svg>\n'
    )


def fmt(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def outline(width):
    return (
        f'stroke="{INK}" stroke-width="{fmt(width)}" stroke-linejoin="round" '
        'stroke-linecap="round"'
    )


def shine(cx, cy, rx, ry, angle=-30):
    """The soft highlight that every filled body in the set carries at its upper left."""
    return (
        f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
        f'transform="rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})" fill="#FFFFFF" opacity="0.45"/>'
    )


def mix(color_a, color_b, t):
    """Linear blend of two #RRGGBB colours, t = 0 gives a."""
    a = [int(color_a[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(color_b[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(a, b))


def grey_of(color):
    r, g, b = (int(color[i : i + 2], 16) for i in (1, 3, 5))
    y = round(0.3 * r + 0.59 * g + 0.11 * b)
    return f"#{y:02X}{y:02X}{y:02X}"


def darker(color, t=0.25):
    return mix(color, "#000000", t)
