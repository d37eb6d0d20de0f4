"""Time from navigation start to the title screen of the web page (the page's
farbcode.firstFrameAt), over several loads: each in a fresh headless Chromium (nothing
cached), then reloads in one browser. Prints median and spread in milliseconds.

Usage: web_load_bench.py [--loads N]   (FARBCODE_WEB_DIR: the built web folder)
"""

import argparse
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "browser"))
sys.dont_write_bytecode = True  # nothing written into the source tree

# Found through the path above.
from headless_browser import PAGE_TIMEOUT_SECONDS, Browser  # noqa: E402
from native_runs import web_dir  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402
from static_server import StaticServer  # noqa: E402


def title_screen_at(driver, url):
    """Loads the page and returns the milliseconds from navigation start to its first frame."""
    driver.get(url)
    first_frame = "return window.farbcode && window.farbcode.firstFrameAt;"
    WebDriverWait(driver, PAGE_TIMEOUT_SECONDS, poll_frequency=0.01).until(
        lambda d: d.execute_script(first_frame) is not None, message="no title screen"
    )
    return driver.execute_script(first_frame)


def cold_loads(url, count):
    times = []
    for _ in range(count):
        browser = Browser()
        try:
            times.append(title_screen_at(browser.driver, url))
        finally:
            browser.close()
    return times


def warm_loads(url, count):
    browser = Browser()
    try:
        title_screen_at(browser.driver, url)  # fills the cache
        return [title_screen_at(browser.driver, url) for _ in range(count)]
    finally:
        browser.close()


def report(name, times):
    quartiles = statistics.quantiles(times, n=4) if len(times) > 1 else [times[0]] * 3
    print(
        f"{name:<28} loads {len(times):>3}  median {statistics.median(times):8.1f} ms  "
        f"min {min(times):8.1f}  max {max(times):8.1f}  "
        f"interquartile {quartiles[2] - quartiles[0]:7.1f}"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--loads", type=int, default=10, help="loads of each kind (default 10)")
    loads = parser.parse_args().loads
    if loads < 1:
        parser.error("--loads: at least 1")
    server = StaticServer(web_dir())
    try:
        report("load to title, fresh browser", cold_loads(server.url, loads))
        report("load to title, reload", warm_loads(server.url, loads))
    finally:
        server.close()


if __name__ == "__main__":
    main()
