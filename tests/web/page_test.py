#!/usr/bin/env python3
"""The web page in a real browser: Debian's headless Chromium, driven by
Selenium through chromium-driver, loading build-web/page from the local
server. Usage: page_test.py [PAGE_FOLDER]  (scripts/web --test runs it)."""

import io
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build-web" / "page")
WIDTH, HEIGHT = 540, 960
SAVE = "/brindleton/data/basicData.xml"


class Server:
    """scripts/web-serve on a port the system picks."""

    def __enter__(self):
        self.process = subprocess.Popen(["/usr/bin/python3", str(ROOT / "scripts" / "web-serve"), str(PAGE), "0"],
                                        stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        self.url = re.search(r"http://\S+", line).group(0)
        return self

    def __exit__(self, *unused):
        self.process.terminate()
        self.process.wait(timeout=10)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server().__enter__()
        cls.profile = tempfile.mkdtemp(prefix="brindleton-web-")

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        options = Options()
        for argument in ("--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox",
                         "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={self.profile}",
                         "--lang=en-US"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        # The test waits for the game itself (Module.calledRun), not for every request of the page to end.
        options.page_load_strategy = "eager"
        self.browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.browser.set_page_load_timeout(60)
        self.browser.set_script_timeout(30)
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                     {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
        self.console = []

    def tearDown(self):
        self.keep_console()
        self.browser.quit()
        errors = [line for line in self.console if line.startswith("SEVERE")]
        self.assertEqual(errors, [], "errors in the browser's console")

    def keep_console(self):
        self.console += [f"{entry['level']} {entry['message']}" for entry in self.browser.get_log("browser")]

    def open(self, query=""):
        self.keep_console()
        self.browser.get(self.server.url + query)
        WebDriverWait(self.browser, 60).until(
            lambda browser: browser.execute_script("return !!(window.Module && Module.calledRun)"))
        self.canvas = self.browser.find_element(By.ID, "canvas")

    def saved(self):
        return self.browser.execute_script(
            f"try {{ return Module.FS.readFile('{SAVE}', {{encoding: 'utf8'}}); }} catch (e) {{ return ''; }}")

    def picture(self):
        return Image.open(io.BytesIO(self.canvas.screenshot_as_png)).convert("RGB")

    def wait_until(self, seconds, check, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if check():
                return
            time.sleep(0.2)
        self.fail(what)

    # Real pointer events on the canvas, in its pixels from the top left.
    def drag(self, points, step_seconds=0.05):
        chain = ActionChains(self.browser, duration=int(step_seconds * 1000))
        chain.move_to_element_with_offset(self.canvas, points[0][0] - WIDTH // 2, points[0][1] - HEIGHT // 2)
        chain.click_and_hold()
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            chain.move_by_offset(x1 - x0, y1 - y0)
        chain.release()
        chain.perform()

    def wheel(self, steps):
        origin = ScrollOrigin.from_element(self.canvas)
        ActionChains(self.browser).scroll_from_origin(origin, 0, -100 * steps).perform()

    def test_the_menu_is_drawn(self):
        self.open()
        # The intro, then the menu: the picture has the backdrop and many other colours.
        self.wait_until(20, lambda: len(self.picture().getcolors(1 << 16) or []) > 200, "the canvas stays plain")
        corner = self.picture().getpixel((5, HEIGHT // 2))
        self.assertLess(max(corner), 80, "the backdrop is the game's dark blue")

    def buttons(self):
        """The menu's bottom row (Options, Account): words that stay from run to run."""
        return self.picture().crop((0, HEIGHT - 140, WIDTH, HEIGHT))

    def differ(self, a, b):
        return sum(1 for x, y in zip(a.getdata(), b.getdata()) if max(abs(p - q) for p, q in zip(x, y)) > 40)

    def menu_settled(self):
        self.wait_until(20, lambda: len(self.picture().getcolors(1 << 16) or []) > 200, "the menu is not drawn")
        time.sleep(3.0)  # past the menu's opening animations

    def test_the_language_switches_and_is_kept(self):
        self.open()
        self.menu_settled()
        english = self.buttons()
        # What the options' language list sends: Japanese.
        self.browser.execute_script("Module.brindletonNative.request('128|2|0')")
        time.sleep(1.0)
        japanese = self.buttons()
        self.assertGreater(self.differ(english, japanese), 300, "the menu's words did not change")
        self.assertEqual(self.browser.execute_script("return localStorage.getItem('brindleton.language')"), "ja")

        self.open()
        self.menu_settled()
        self.assertLess(self.differ(japanese, self.buttons()), 100, "the language was not kept over a reload")

    def test_a_cleared_stage_is_kept_over_a_reload(self):
        self.open("?play=stage:2:1")
        time.sleep(2.0)
        # The first stage's lesson: zoom, turn the view beside the cube, then turn a layer.
        self.wheel(2)
        time.sleep(1.0)
        self.drag([(40, 420), (80, 425), (120, 430), (160, 435), (200, 440)])
        time.sleep(2.0)
        self.assertNotIn("<NextStage2>1</NextStage2>", self.saved())
        # Its shuffle was one quarter turn of the left layer: the column on the left, down.
        self.drag([(165, 500), (164, 532), (163, 565), (162, 597), (160, 630)])
        self.wait_until(10, lambda: "<NextStage2>1</NextStage2>" in self.saved(), "the stage was not recorded")
        time.sleep(1.0)  # written through to the browser's storage

        self.open()
        self.assertIn("<NextStage2>1</NextStage2>", self.saved(), "the cleared stage did not survive the reload")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
