"""The game's real window on a virtual desktop: the picture keeps its shape in a window of any
shape, and mouse clicks land on what they point at, wherever the window scaled the picture to.
Positions come from the driver, which lays the game out on the same 720 x 1280 picture.

    MATHSAPP_BUILD_DIR=build python3 tests/scenarios/desktop/window_test.py"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop_session import Desktop, Game  # noqa: E402
from desktop_session import layout  # noqa: E402

BUILD = os.environ.get("MATHSAPP_BUILD_DIR", "build")
PANEL_COLOUR = 0x2E86C1  # the exit confirmation's panel
BACKGROUND_COLOUR = 0x5BC0EB  # the game's sky, which fills the bars too
CONFIRMATION = ["quitGameConfirmationPanel", "resume", "quit"]


class GameWindow(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        self.desktop = Desktop(1280, 1024)
        self.addCleanup(self.desktop.__exit__, None)
        self.game = Game(os.path.join(BUILD, "mathsapp"), self.desktop, self.home.name)
        self.addCleanup(self.game.stop)
        self.places = layout(os.path.join(BUILD, "mathsapp-driver"), ["key back", "wait 600"],
                             CONFIRMATION)

    def ask_to_leave(self):
        """Escape opens the exit confirmation; answers where its panel was drawn."""
        self.game.key("Escape")
        picture = self.game.picture()
        return self.game.wait_for(
            "the exit confirmation",
            lambda screen: screen.box(picture.rect(self.places["quitGameConfirmationPanel"]),
                                      PANEL_COLOUR))

    def expect_panel_where_the_picture_puts_it(self):
        picture = self.game.picture()
        expected = picture.rect(self.places["quitGameConfirmationPanel"])
        screen = self.desktop.screen()
        # Look over the whole window: a stretched picture would draw the panel wider.
        drawn = screen.box(self.desktop.geometry(self.game.window), PANEL_COLOUR)
        self.assertIsNotNone(drawn)
        for got, want, side in zip(drawn, expected, "xywh"):
            self.assertAlmostEqual(got, want, delta=4, msg=f"panel {side}: {drawn} not {expected}")
        return picture

    def expect_bars_in_the_background_colour(self, picture):
        x, y, w, h = self.desktop.geometry(self.game.window)
        if picture.x > x:
            bars = [(x, y, picture.x - x, h), (picture.x + picture.w, y, x + w - picture.x - picture.w, h)]
        else:
            bars = [(x, y, w, picture.y - y), (x, picture.y + picture.h, w, y + h - picture.y - picture.h)]
        screen = self.desktop.screen()
        for bar in bars:
            samples = list(screen.samples(bar, step=8))
            self.assertTrue(samples, f"no bar at {bar}")
            self.assertEqual(screen.count(bar, BACKGROUND_COLOUR, step=8, tolerance=4),
                             len(samples), f"bar {bar}")

    def test_a_reshaped_window_keeps_the_picture_in_proportion(self):
        for width, height in [(900, 500), (420, 1000)]:
            with self.subTest(window=f"{width}x{height}"):
                self.desktop.xdotool("windowsize", "--sync", self.game.window, width, height)
                self.ask_to_leave()
                picture = self.expect_panel_where_the_picture_puts_it()
                self.assertAlmostEqual(picture.w / picture.h, 720 / 1280, delta=0.01)
                self.expect_bars_in_the_background_colour(picture)
                self.game.click(picture.centre(self.places["resume"]))
                panel = picture.rect(self.places["quitGameConfirmationPanel"])
                # A few of the home screen's pixels share the panel's blue.
                self.game.wait_for("the confirmation to close",
                                   lambda screen: screen.count(panel, PANEL_COLOUR) < 20)

    def test_a_click_on_a_bar_touches_nothing_and_one_on_quit_ends_the_game(self):
        self.desktop.xdotool("windowsize", "--sync", self.game.window, 1000, 600)
        self.ask_to_leave()
        picture = self.game.picture()
        quit_x, quit_y = picture.centre(self.places["quit"])
        # Straight left of "quit", on the bar beside the picture: a stretched or unmapped
        # picture would have its quit button there.
        bar_x = (self.desktop.geometry(self.game.window)[0] + picture.x) // 2
        self.game.click((bar_x, quit_y))
        self.game.click((bar_x, picture.centre(self.places["resume"])[1]))
        self.expect_panel_where_the_picture_puts_it()
        self.game.click((quit_x, quit_y))
        status, err = self.game.finish()
        self.assertEqual(status, 0, err)


class SoftwareOnlyDesktop(unittest.TestCase):
    def test_a_desktop_told_to_draw_in_software_draws_without_loading_opengl(self):
        home = tempfile.TemporaryDirectory()
        self.addCleanup(home.cleanup)
        desktop = Desktop(1280, 1024)
        self.addCleanup(desktop.__exit__, None)
        game = Game(os.path.join(BUILD, "mathsapp"), desktop, home.name,
                    {"LIBGL_ALWAYS_SOFTWARE": "1"})
        self.addCleanup(game.stop)
        picture = game.picture()
        area = (picture.x, picture.y, picture.w, picture.h)
        game.wait_for("the home screen", lambda screen: screen.count(area, BACKGROUND_COLOUR) > 1000)
        with open(f"/proc/{game.process.pid}/maps") as maps:
            loaded = {line.split()[-1] for line in maps if "/" in line}
        opengl = sorted(path for path in loaded
                        if any(part in path for part in ("libGL", "/dri/", "libLLVM")))
        self.assertEqual(opengl, [])


if __name__ == "__main__":
    unittest.main()
