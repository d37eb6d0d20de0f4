"""A page whose program waits for a key costs no CPU: the browser's processes stay
idle and the program is not woken while it waits."""

import os
import time
import unittest

import browser_page

RING_SCREEN_KEYS = "x Enter"  # the standard resistor's first ring, waiting for a key
IDLE_SECONDS = 3
# CPU seconds every process of the browser may use together over IDLE_SECONDS. An idle
# page measured well under this; a page polling with setInterval(..., 0) far above it.
CPU_LIMIT_SECONDS = float(os.environ.get("FARBCODE_IDLE_CPU_LIMIT", "0.3"))


class IdleTest(browser_page.PageTest):
    def test_waiting_for_a_key_uses_no_cpu(self):
        self.open_page()
        self.type_keys(RING_SCREEN_KEYS)
        self.assertEqual(self.page("scanoutSize()"), [640, 480], "a graphics screen")
        wakeups = self.page("wakeups")
        frames = self.page("frames")
        cpu_before = self.browser.cpu_seconds()
        time.sleep(IDLE_SECONDS)  # the span measured, not a wait for the page
        used = self.browser.cpu_seconds() - cpu_before
        print(f"browser CPU over {IDLE_SECONDS} s waiting for a key: {used:.3f} s")
        self.assertLess(used, CPU_LIMIT_SECONDS)
        self.assertEqual(self.page("wakeups"), wakeups, "the program was woken while it waited")
        self.assertEqual(self.page("frames"), frames)
        self.assertTrue(self.page("waitingForKey"))


if __name__ == "__main__":
    unittest.main()
