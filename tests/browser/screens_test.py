"""The program in the page: keys typed into it give the native program's screens."""

import os
import unittest

from PIL import ImageChops

import browser_page
import native_runs

README_RESISTOR_KEYS = "x Enter Up*4 Space Up*7 Space Up*2"


class ScreensTest(browser_page.PageTest):
    def test_screens_equal_the_headless_screenshots(self):
        cases = [
            ("menu", "x"),
            ("resistor", README_RESISTOR_KEYS),
        ]
        for name, keys in cases:
            with self.subTest(name, keys=keys):
                self.open_page()
                self.type_keys(keys)
                self.assert_same_picture(name, keys)

    def assert_same_picture(self, name, keys):
        out = native_runs.output_dir(self.id())
        expected = native_runs.headless_screenshot(keys, os.path.join(out, f"{name}-headless.png"))
        shown = self.scanout()
        self.assertEqual(list(self.page("scanoutSize()")), list(shown.size), name)
        differing = 0
        if shown.size == expected.size:
            difference = ImageChops.difference(shown, expected)
            differing = sum(1 for pixel in difference.getdata() if pixel != (0, 0, 0))
        if shown.size != expected.size or differing:
            page_png = os.path.join(out, f"{name}-page.png")
            shown.save(page_png)
            with open(os.path.join(out, f"{name}-difference.txt"), "w") as note:
                note.write(f"{shown.size} against {expected.size}: {differing} pixels differ\n")
            self.fail(
                f"{name} ({keys!r}): page {shown.size}, headless {expected.size}, "
                f"{differing} pixels differ; both pictures in {out}"
            )


if __name__ == "__main__":
    unittest.main()
