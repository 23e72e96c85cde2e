"""The Debian package as a person installs it: what it holds and depends on, what lintian says,
and the game started from its unpacked files on a virtual desktop while the build folder is
hidden from it.

    MATHSAPP_BUILD_DIR=build python3 tests/scenarios/desktop/package_test.py"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop_session import Desktop, Game, hiding, layout, start, wait_until  # noqa: E402

BUILD = os.path.abspath(os.environ.get("MATHSAPP_BUILD_DIR", "build"))
APP_ID = "org.pindomaths.PindoMaths"
SKY, FUR = 0x5BC0EB, 0xFFA94D
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
EXPECTED_FILES = [
    "usr/games/pindo-maths",
    f"usr/share/applications/{APP_ID}.desktop",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    *[f"usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES],
    "usr/share/man/man6/pindo-maths.6.gz",
    "usr/share/doc/pindo-maths/copyright",
    "usr/share/doc/pindo-maths/changelog.gz",
    "usr/share/pindo-maths/1x/atlas.json",
    "usr/share/pindo-maths/2x/atlas.json",
    "usr/share/pindo-maths/sounds/click.ogg",
    "usr/share/pindo-maths/fonts/OpenSans-Bold.ttf",
    "usr/share/pindo-maths/fonts/OpenSans-COPYRIGHT.txt",
    "usr/share/pindo-maths/fonts/Roboto-Bold.ttf",
    "usr/share/pindo-maths/fonts/Roboto-COPYRIGHT.txt",
    "usr/share/pindo-maths/fonts/LICENSE-Apache-2.0.txt",
]
# The shared libraries the program links, which the package must depend on.
LIBRARY_PACKAGES = ["libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-image-2.0-0", "libfreetype6",
                    "libpugixml1v5", "libc6"]


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="pindo-package-")
        made = run("cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
                   "-B", cls.work)
        if made.returncode != 0:
            raise AssertionError(f"cpack failed: {made.stdout}{made.stderr}")
        (cls.deb,) = glob.glob(os.path.join(cls.work, "pindo-maths_*.deb"))
        cls.root = os.path.join(cls.work, "root")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def field(self, name):
        return run("dpkg-deb", "-f", self.deb, name, check=True).stdout.strip()

    def test_the_package_holds_the_game_its_menu_entry_and_its_notices(self):
        self.assertEqual(self.field("Package"), "pindo-maths")
        self.assertEqual(self.field("Section"), "games")
        for path in EXPECTED_FILES:
            with self.subTest(path=path):
                self.assertTrue(os.path.isfile(os.path.join(self.root, path)))
        self.assertTrue(os.access(os.path.join(self.root, "usr/games/pindo-maths"), os.X_OK))

    def test_the_dependencies_are_the_packages_of_the_linked_libraries(self):
        depends = [entry.split()[0] for entry in self.field("Depends").split(", ")]
        for package in LIBRARY_PACKAGES:
            with self.subTest(package=package):
                self.assertIn(package, depends)

    def test_the_menu_entry_and_the_metainfo_are_valid(self):
        share = os.path.join(self.root, "usr/share")
        entry = os.path.join(share, "applications", f"{APP_ID}.desktop")
        checked = run("desktop-file-validate", entry)
        self.assertEqual(checked.returncode, 0, checked.stdout)
        with open(entry, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertIn("Terminal=false", lines)
        self.assertIn(f"Icon={APP_ID}", lines)
        categories = next(line for line in lines if line.startswith("Categories=")).split("=")[1]
        self.assertTrue({"Education", "Game"} <= set(categories.split(";")))
        metainfo = os.path.join(share, "metainfo", f"{APP_ID}.metainfo.xml")
        checked = run("appstreamcli", "validate", "--no-net", metainfo)
        self.assertEqual(checked.returncode, 0, checked.stdout)

    def test_lintian_finds_no_error(self):
        said = run("lintian", self.deb)
        errors = [line for line in said.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual(errors, [], said.stdout)

    def test_the_unpacked_game_starts_without_the_build_folder_and_quits_with_status_0(self):
        program = os.path.join(self.root, "usr/games/pindo-maths")
        places = layout(os.path.join(BUILD, "mathsapp-driver"), ["key back", "wait 600"],
                        ["quit"])
        with tempfile.TemporaryDirectory() as home, Desktop(1280, 1024) as desktop:
            game = Game(hiding(BUILD, [program]), desktop, home)
            try:
                picture = game.picture()
                window = desktop.geometry(game.window)
                game.wait_for("the home screen with Pindo",
                              lambda screen: screen.count(window, SKY) > 1000
                              and screen.count(window, FUR) > 1000)
                game.key("Escape")
                quit_button = picture.centre(places["quit"])
                wait_until("the exit confirmation",
                           lambda: desktop.screen().at(*quit_button) != SKY)
                game.click(quit_button)
                status, err = game.finish()
            finally:
                game.stop()
            self.assertEqual(status, 0, err)
            # The progress lies in the user's data folder, and nothing was written beside the game.
            saved = os.path.join(home, "data", "Pindo", "MathsApp")
            self.assertTrue(os.listdir(saved), "nothing saved in the data folder")
            listed = {line.split()[-1].removeprefix("./").rstrip("/")
                      for line in run("dpkg-deb", "-c", self.deb, check=True).stdout.splitlines()}
            found = {os.path.relpath(os.path.join(folder, name), self.root)
                     for folder, dirs, files in os.walk(self.root) for name in dirs + files}
            self.assertEqual(found - listed, set())

    def test_without_its_assets_the_game_says_where_it_looked_and_fails(self):
        games = os.path.join(self.work, "bare", "games")
        os.makedirs(games)
        program = shutil.copy(os.path.join(self.root, "usr/games/pindo-maths"), games)
        with tempfile.TemporaryDirectory() as home, Desktop(800, 600) as desktop:
            process = start(hiding(BUILD, [program]), desktop, home, {"SDL_AUDIODRIVER": "dummy"})
            try:
                box = desktop.window("Pindo maths cannot start", process)
                x, y, w, h = desktop.geometry(box)
                # A message box does not wrap: the folders it names must fit a small screen.
                self.assertTrue(x >= 0 and x + w <= 800, f"the message box is {w} pixels wide")
                # Without a window manager the keyboard goes where the pointer is.
                desktop.xdotool("mousemove", x + w // 2, y + h // 2)
                desktop.xdotool("key", "Return")
                _, err = process.communicate(timeout=60)
            finally:
                if process.poll() is None:
                    process.kill()
                    process.communicate()
        self.assertNotEqual(process.returncode, 0)
        looked = os.path.normpath(os.path.join(games, "..", "share", "pindo-maths"))
        self.assertEqual(err.splitlines()[-1],
                         "Pindo maths cannot start: no asset folder (one holding 1x, 2x, fonts "
                         f"and sounds) was found; looked in {looked} and {games}/assets")


if __name__ == "__main__":
    unittest.main()
