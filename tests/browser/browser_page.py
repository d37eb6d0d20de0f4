"""The page under test: the built web folder served by a server of the test's own,
opened in headless Chromium, its program driven by real keyboard events."""

import base64
import io
import unittest

from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from headless_browser import PAGE_TIMEOUT_SECONDS, Browser
from native_runs import web_dir
from static_server import StaticServer

# Key names of farbcode's key scripts and what the browser's keyboard sends for them.
NAMED_KEYS = {
    "Esc": Keys.ESCAPE,
    "Enter": Keys.ENTER,
    "Space": " ",
    "Tab": Keys.TAB,
    "Backspace": Keys.BACKSPACE,
    "Up": Keys.ARROW_UP,
    "Down": Keys.ARROW_DOWN,
    "Left": Keys.ARROW_LEFT,
    "Right": Keys.ARROW_RIGHT,
    "Home": Keys.HOME,
    "End": Keys.END,
    "PgUp": Keys.PAGE_UP,
    "PgDn": Keys.PAGE_DOWN,
    "Ins": Keys.INSERT,
    "Del": Keys.DELETE,
    **{f"F{n}": getattr(Keys, f"F{n}") for n in range(1, 13)},
}


def key_strokes(script):
    """The keystrokes of a key script such as "x Enter Up*4 Space": one string each."""
    strokes = []
    for token in script.split():
        name, _, count = token.partition("*")
        key = NAMED_KEYS.get(name, name if len(name) == 1 else None)
        if key is None:
            raise ValueError(f"unknown key {name!r} in {script!r}")
        strokes += [key] * (int(count) if count else 1)
    return strokes


class PageTest(unittest.TestCase):
    """A fresh server and browser for each test."""

    def setUp(self):
        self.server = StaticServer(web_dir())
        self.addCleanup(self.server.close)
        self.browser = Browser()
        self.addCleanup(self.browser.close)
        self.driver = self.browser.driver

    def open_page(self):
        """Loads the page afresh and waits for the title screen."""
        self.driver.get(self.server.url)
        self.wait_for("the page to load", lambda: self.page("state") != "loading")
        status = self.driver.find_element(By.ID, "status").text
        self.assertEqual(self.page("state"), "running", status)
        self.wait_for("the title screen", lambda: self.page("firstFrameAt") is not None)

    def page(self, expression):
        """The value of `farbcode.EXPRESSION` in the page."""
        return self.driver.execute_script(f"return window.farbcode.{expression};")

    def wait_for(self, what, condition, timeout=PAGE_TIMEOUT_SECONDS):
        WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(
            lambda _: condition(), message=f"waited in vain for {what}"
        )

    def wait_until_idle(self):
        """Until the program waits for a key with every key typed so far taken in."""
        self.wait_for(
            "the program to wait for a key",
            lambda: self.driver.execute_script(
                "return window.farbcode.pendingInput === 0 && window.farbcode.waitingForKey;"
            ),
        )

    def press_keys(self, script):
        """Types a key script into the page, each key once the program waits for one."""
        for stroke in key_strokes(script):
            self.wait_until_idle()
            ActionChains(self.driver).send_keys(stroke).perform()

    def type_keys(self, script):
        """Types a key script and waits until the program has taken it in."""
        self.press_keys(script)
        self.wait_until_idle()

    def scanout(self):
        """The last presented frame at the scan-out's own size, as an RGB image."""
        url = self.page("scanoutDataUrl()")
        header, _, data = url.partition(",")
        self.assertEqual(header, "data:image/png;base64")
        with Image.open(io.BytesIO(base64.b64decode(data))) as image:
            return image.convert("RGB")
