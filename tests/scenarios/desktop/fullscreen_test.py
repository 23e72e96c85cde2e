"""F11 in the real window under a window manager (openbox): the window fills the screen with the
picture in proportion between bars of the game's sky, and a second F11 gives back the window.

    MATHSAPP_BUILD_DIR=build python3 tests/scenarios/desktop/fullscreen_test.py"""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop_session import Desktop, Game, wait_until  # noqa: E402

BUILD = os.environ.get("MATHSAPP_BUILD_DIR", "build")
SCREEN = (0, 0, 1280, 1024)
SKY = 0x5BC0EB


class FullScreen(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        self.desktop = Desktop(*SCREEN[2:])
        self.addCleanup(self.desktop.__exit__, None)
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.desktop.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(manager.wait)
        self.addCleanup(manager.terminate)
        wait_until("openbox to manage the screen", self.managed)
        self.game = Game(os.path.join(BUILD, "mathsapp"), self.desktop, self.home.name)
        self.addCleanup(self.game.stop)

    def managed(self):
        said = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                              env=self.desktop.env, capture_output=True, text=True).stdout
        return "window id" in said

    def test_f11_fills_the_screen_in_proportion_and_gives_the_window_back(self):
        window = self.desktop.geometry(self.game.window)
        # Xvfb draws the pointer into the screen it keeps, and moving the window to fill the screen
        # carries the pixels under it along: a pointer over the window would leave its picture on
        # the bar, which the game has no reason to repaint. Keep it in the far corner, off the
        # window now and off the left bar then.
        self.desktop.xdotool("mousemove", SCREEN[2] - 1, SCREEN[3] - 1)
        self.desktop.xdotool("windowactivate", "--sync", self.game.window)
        self.desktop.xdotool("key", "F11")
        wait_until("the full screen", lambda: self.desktop.geometry(self.game.window) == SCREEN)
        picture = self.game.picture()
        self.assertAlmostEqual(picture.w / picture.h, 720 / 1280, delta=0.01)
        self.assertEqual(picture.h, SCREEN[3])
        left_bar = (0, 0, picture.x, SCREEN[3])
        samples = len(list(self.desktop.screen().samples(left_bar, step=8)))
        self.game.wait_for("the bars in the sky colour",
                           lambda screen: screen.count(left_bar, SKY, step=8, tolerance=4)
                           == samples)
        self.desktop.xdotool("key", "F11")
        wait_until("the window again",
                   lambda: self.desktop.geometry(self.game.window)[2:] == window[2:])


if __name__ == "__main__":
    unittest.main()
