#!/usr/bin/env python3
"""Writes the application icon as SVG: Pindo's head, drawn by the mascot art, on a round badge of
the home screen's sky blue.

    icon.py OUT.svg"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "assets", "art"))

from pindoart import mascot  # noqa: E402
from pindoart.svg import INK, doc  # noqa: E402

SIZE = 256
SKY = "#5BC0EB"


def icon():
    badge = (f'<circle cx="{SIZE / 2}" cy="{SIZE / 2}" r="{SIZE / 2 - 6}" fill="{SKY}" '
             f'stroke="{INK}" stroke-width="8"/>')
    # The head drawing spans about 660 body units; it fills most of the badge.
    scale = SIZE * 0.78 / 660
    offset_x = SIZE / 2 - 390 * scale
    offset_y = SIZE * 0.56 - 232 * scale
    head = (f'<g transform="translate({offset_x:.2f} {offset_y:.2f}) scale({scale:.4f})">'
            f'{mascot.head(mascot.Paint(), "open", 1.6)}</g>')
    return doc(SIZE, SIZE, badge + head)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write(icon())
