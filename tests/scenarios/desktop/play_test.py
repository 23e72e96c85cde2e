"""A child's first game in the real window, with the mouse and the keyboard: a swipe on the home
screen shows the game tiles, a click on the addition tile opens its intro, and the sum's answer
typed on the keyboard (top row and number pad) is taken as a tap on the pad would be. The sum is
read off the screen by comparing its digits with the pad's own key labels.

    MATHSAPP_BUILD_DIR=build python3 tests/scenarios/desktop/play_test.py"""

import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop_session import Desktop, Game, layout, near  # noqa: E402

BUILD = os.environ.get("MATHSAPP_BUILD_DIR", "build")
SKY = 0x5BC0EB
ADDITION = 0xFCA52C  # the addition game's colour, of its tile, intro and game screen
WHITE = 0xFFFFFF
DIGITS = "0123456789"
SWIPE = ["wait 1500", "drag 300 300 60 300", "wait 800"]
INTRO = [*SWIPE, "tap button_0", "wait 1500"]
QUESTION = [*INTRO, "tap playButton", "wait 4500"]


def glyphs(screen, rect):
    """The white marks of rect, left to right, as (x0, y0, x1, y1) boxes, one a run of columns."""
    x0, y0, w, h = rect
    inked = [[y for y in range(y0, y0 + h) if near(screen.at(x, y), WHITE, 60)]
             for x in range(x0, x0 + w)]
    marks, start = [], None
    for i, column in enumerate([*inked, []]):
        if column and start is None:
            start = i
        elif not column and start is not None:
            ys = [y for c in inked[start:i] for y in c]
            marks.append((x0 + start, min(ys), x0 + i - 1, max(ys)))
            start = None
    return marks


def shape(screen, mark, columns=8, rows=12):
    """How much of each cell of a columns x rows grid over the mark is white."""
    x0, y0, x1, y1 = mark
    cells = []
    for row in range(rows):
        for column in range(columns):
            xa = x0 + (x1 - x0 + 1) * column // columns
            xb = max(xa + 1, x0 + (x1 - x0 + 1) * (column + 1) // columns)
            ya = y0 + (y1 - y0 + 1) * row // rows
            yb = max(ya + 1, y0 + (y1 - y0 + 1) * (row + 1) // rows)
            pixels = [near(screen.at(x, y), WHITE, 60) for x in range(xa, xb) for y in range(ya, yb)]
            cells.append(sum(pixels) / len(pixels))
    return cells


def nearest(templates, cells):
    return min(templates, key=lambda d: sum((a - b) ** 2 for a, b in zip(templates[d], cells)))


def greys(screen, rect):
    """How many sampled pixels of rect are mid grey, as a lost life is drawn."""
    def grey(c):
        r, g, b = c >> 16 & 255, c >> 8 & 255, c & 255
        return max(r, g, b) - min(r, g, b) < 12 and 120 < r < 210
    return sum(1 for _, _, c in screen.samples(rect, step=3) if grey(c))


def words(marks):
    """Marks grouped into words: a gap wider than a third of the marks' height parts them."""
    height = max(m[3] - m[1] for m in marks)
    groups = [[marks[0]]]
    for previous, mark in zip(marks, marks[1:]):
        if mark[0] - previous[2] > height / 3:
            groups.append([])
        groups[-1].append(mark)
    return groups


class FirstGame(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        self.desktop = Desktop(1280, 1024)
        self.addCleanup(self.desktop.__exit__, None)
        self.game = Game(os.path.join(BUILD, "mathsapp"), self.desktop, self.home.name)
        self.addCleanup(self.game.stop)
        driver = os.path.join(BUILD, "mathsapp-driver")
        self.tiles = layout(driver, SWIPE, ["button_0"])
        self.intro = layout(driver, INTRO, ["playButton"])
        self.pad = layout(driver, QUESTION,
                          ["questionLabel", "keypadDisplay", *[f"key_{d}" for d in DIGITS]])

    def swipe(self, start, end, steps=12):
        self.desktop.xdotool("mousemove", *start, "mousedown", 1)
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i // steps
            y = start[1] + (end[1] - start[1]) * i // steps
            self.desktop.xdotool("mousemove", x, y)
            time.sleep(0.02)
        self.desktop.xdotool("mouseup", 1)

    @staticmethod
    def at_rest(screen, tile):
        x, y, w, h = tile
        drawn = screen.box((x - w // 2, y, w * 2, h), ADDITION, tolerance=4)
        return drawn and all(abs(a - b) <= 3 for a, b in zip(drawn, tile))

    def sum_on_screen(self, picture):
        screen = self.desktop.screen()
        templates = {}
        for digit in DIGITS:
            label = max(glyphs(screen, picture.rect(self.pad[f"key_{digit}"])),
                        key=lambda m: (m[2] - m[0]) * (m[3] - m[1]))
            templates[digit] = shape(screen, label)
        groups = words(glyphs(screen, picture.rect(self.pad["questionLabel"])))
        self.assertEqual(len(groups), 3, f"not a sum of two numbers: {groups}")
        left, _, right = ("".join(nearest(templates, shape(screen, m)) for m in group)
                          for group in groups)
        return int(left) + int(right)

    def test_a_swipe_a_tile_click_and_typed_digits_answer_a_sum(self):
        picture = self.game.picture()
        stage = (picture.x, picture.y, picture.w, picture.h)
        self.game.wait_for("the home screen", lambda screen: screen.count(stage, SKY) > 1000)
        self.swipe(picture.centre((300, 300, 0, 0)), picture.centre((60, 300, 0, 0)))
        tile = picture.rect(self.tiles["button_0"])
        self.game.wait_for("the game tiles in place", lambda screen: self.at_rest(screen, tile))
        # The page snaps into place with a short ease; a press while it moves stops it instead.
        time.sleep(0.5)
        self.game.click(picture.centre(self.tiles["button_0"]))
        samples = len(list(self.desktop.screen().samples(stage, step=8)))
        self.game.wait_for("the addition intro",
                           lambda screen: screen.count(stage, ADDITION, step=8) > samples * 0.6)
        self.game.click(picture.centre(self.intro["playButton"]))
        label = picture.rect(self.pad["questionLabel"])
        keys = [picture.rect(self.pad[f"key_{digit}"]) for digit in DIGITS]
        self.game.wait_for("the first sum on the number pad",
                           lambda screen: len(glyphs(screen, label)) >= 3
                           and all(glyphs(screen, key) for key in keys))
        answer = str(self.sum_on_screen(picture))
        # The first digit from the top row, any second from the number pad.
        for i, digit in enumerate(answer):
            self.game.key(digit if i == 0 else f"KP_{digit}")
        # The answer's panel covers the pad; a wrong answer's greys one of Pindo's lives.
        key = picture.rect(self.pad["key_5"])
        beside_label = (key[0] + key[2] // 5, key[1] + key[3] // 2)
        self.assertFalse(near(self.desktop.screen().at(*beside_label), ADDITION, 12))
        self.game.wait_for(f"the answer {answer} to be taken",
                           lambda screen: near(screen.at(*beside_label), ADDITION, 12))
        time.sleep(0.5)
        # A grey head covers hundreds of samples; a blended edge mid-fade, a few.
        self.assertLess(greys(self.desktop.screen(), stage), 50, "the answer was taken as wrong")


if __name__ == "__main__":
    unittest.main()
