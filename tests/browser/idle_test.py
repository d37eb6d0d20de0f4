"""A page whose program waits for a key costs no CPU: the browser's processes stay
idle and the program is not woken while it waits."""

import time
import unittest

import browser_page

RING_SCREEN_KEYS = "x Enter"  # the standard resistor's first ring, waiting for a key
IDLE_SECONDS = 3
# CPU seconds over IDLE_SECONDS. Measured here: an idle page's renderer 0.00-0.01, all
# the browser's processes 0.01-0.07; a page with setInterval(..., 0) 0.15 in its renderer,
# a page whose waits poll 0.22-0.29.
RENDERER_LIMIT_SECONDS = 0.06
BROWSER_LIMIT_SECONDS = 0.3


class IdleTest(browser_page.PageTest):
    def test_waiting_for_a_key_uses_no_cpu(self):
        self.open_page()
        self.type_keys(RING_SCREEN_KEYS)
        self.assertEqual(self.page("scanoutSize()"), [640, 480], "a graphics screen")
        wakeups = self.page("wakeups")
        frames = self.page("frames")
        renderer_before = self.browser.cpu_seconds(renderers_only=True)
        browser_before = self.browser.cpu_seconds()
        time.sleep(IDLE_SECONDS)  # the span measured, not a wait for the page
        renderer = self.browser.cpu_seconds(renderers_only=True) - renderer_before
        browser = self.browser.cpu_seconds() - browser_before
        print(f"CPU over {IDLE_SECONDS} s waiting for a key: renderers {renderer:.2f} s, "
              f"the whole browser {browser:.2f} s")
        self.assertLess(renderer, RENDERER_LIMIT_SECONDS)
        self.assertLess(browser, BROWSER_LIMIT_SECONDS)
        self.assertEqual(self.page("wakeups"), wakeups, "the program was woken while it waited")
        self.assertEqual(self.page("frames"), frames)
        self.assertTrue(self.page("waitingForKey"))


if __name__ == "__main__":
    unittest.main()
