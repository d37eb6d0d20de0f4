"""Quit ends the program in the page, and the page says so."""

import unittest

from selenium.webdriver.common.by import By

import browser_page

QUIT_KEYS = "x P q"  # past the title, the third menu, its item "Quit"


class QuitTest(browser_page.PageTest):
    def test_quit_ends_the_program_and_the_page_says_so(self):
        self.open_page()
        self.press_keys(QUIT_KEYS)
        self.wait_for("the program to end", lambda: self.page("state") == "ended")
        self.assertEqual(self.page("exitStatus"), 0)
        status = self.driver.find_element(By.ID, "status").text
        self.assertIn("beendet", status)
        self.assertRegex(status, r"\b0\b")


if __name__ == "__main__":
    unittest.main()
