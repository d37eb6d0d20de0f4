"""The page under test: the built web folder served on 127.0.0.1 by a server of the
test's own, opened in headless Chromium through chromedriver.

Every process started here dies with the test: chromedriver and the browser run in a
process group of their own, which teardown kills, and which a small reaper process
kills when the test process is gone (even by SIGKILL).
"""

import base64
import ctypes
import functools
import http.server
import io
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# Generous for a busy machine: every wait polls for its condition until then.
PAGE_TIMEOUT_SECONDS = 60
# A headless run of the native binary is killed after this.
BINARY_TIMEOUT_SECONDS = 60
# The native binary's status when the scripted keys ran out while it waited for a key.
KEYS_RAN_OUT = 3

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


def setting(name):
    """A path the test needs, from the environment (CTest sets them)."""
    value = os.environ.get(name)
    if not value:
        raise RuntimeError(f"{name} is not set")
    return value


def web_dir():
    return setting("FARBCODE_WEB_DIR")


def farbcode_binary():
    return setting("FARBCODE_BINARY")


def output_dir(test_name):
    """Where a failing test leaves what it saw."""
    base = os.environ.get("FARBCODE_TEST_OUTPUT") or tempfile.gettempdir()
    path = os.path.join(base, test_name)
    os.makedirs(path, exist_ok=True)
    return path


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


def _die_with_parent():
    """In the child before exec: SIGKILL when the process that started it ends."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGKILL)


def headless_screenshot(keys, png_path):
    """The native headless frontend's screenshot after `keys`, as an RGB image."""
    run = subprocess.run(
        [farbcode_binary(), "--frontend", "headless", "--keys", keys, "--screenshot", png_path],
        capture_output=True,
        timeout=BINARY_TIMEOUT_SECONDS,
        check=False,
        preexec_fn=_die_with_parent,
    )
    if run.returncode != KEYS_RAN_OUT:
        message = run.stderr.decode(errors="replace")
        raise AssertionError(f"farbcode --keys {keys!r} ended with {run.returncode}: {message}")
    with Image.open(png_path) as image:
        return image.convert("RGB")


def command_line(*args):
    """What `farbcode ARGS` prints: its standard output, or its message, and its status."""
    run = subprocess.run(
        [farbcode_binary(), *args],
        capture_output=True,
        timeout=BINARY_TIMEOUT_SECONDS,
        check=False,
        preexec_fn=_die_with_parent,
    )
    return run.stdout.decode(), run.stderr.decode(), run.returncode


class _RecordingHandler(http.server.SimpleHTTPRequestHandler):
    """Serves files quietly, noting each request's path and status in the server's list."""

    def log_request(self, code="-", size="-"):
        self.server.served.append((self.path, int(code)))

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


class StaticServer:
    """The web folder on 127.0.0.1 at a free port, served from a thread."""

    def __init__(self, directory):
        handler = functools.partial(_RecordingHandler, directory=directory)
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._server.daemon_threads = True
        self._server.served = []
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    @property
    def served(self):
        """(path, status) of every request so far."""
        return list(self._server.served)

    @property
    def url(self):
        host, port = self._server.server_address[:2]
        return f"http://{host}:{port}/"

    def close(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()


# Started before the browser: told the browser's process group, it kills that group
# as soon as the test process is gone (its end of the pipe closes), unless told "q".
_REAPER = """
import os, signal, sys
group = sys.stdin.buffer.readline()
if group and sys.stdin.buffer.read(1) != b"q":
    try:
        os.killpg(int(group), signal.SIGKILL)
    except ProcessLookupError:
        pass
"""


def _program(env_name, name):
    path = os.environ.get(env_name) or shutil.which(name)
    if not path:
        raise RuntimeError(f"{name} not found (PATH or {env_name})")
    return path


class _GroupService(Service):
    """chromedriver leading a process group of its own, reported once started."""

    def __init__(self, on_started):
        super().__init__(
            _program("CHROMEDRIVER", "chromedriver"),
            popen_kw={"start_new_session": True, "preexec_fn": _die_with_parent},
        )
        self._on_started = on_started

    def start(self):
        super().start()
        self._on_started(self.process.pid)


class Browser:
    """Headless Chromium through chromedriver, every process of it in one process group."""

    def __init__(self):
        self.group = None
        self._profile = tempfile.TemporaryDirectory(prefix="farbcode-chromium-")
        self._start_reaper()
        try:
            service = _GroupService(self._started)
            self.driver = webdriver.Chrome(service=service, options=self._options())
        except BaseException:
            self._end()
            raise
        self.driver.set_script_timeout(PAGE_TIMEOUT_SECONDS)

    def _options(self):
        options = webdriver.ChromeOptions()
        options.binary_location = _program("CHROMIUM", "chromium")
        for argument in (
            "--headless",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            # Nothing but the test's own server answers: the page needs no network.
            "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
            "--window-size=1200,900",
            f"--user-data-dir={self._profile.name}",
        ):
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        return options

    def _start_reaper(self):
        read_end, self._reaper_pipe = os.pipe()
        self._reaper = subprocess.Popen(
            [sys.executable, "-c", _REAPER], stdin=read_end, start_new_session=True
        )
        os.close(read_end)

    def _started(self, group):
        self.group = group
        os.write(self._reaper_pipe, f"{group}\n".encode())

    def processes(self):
        """Process ids of chromedriver and everything it started, still running."""
        parents = {}
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                stat = _read_stat(entry)
                if stat:
                    parents[int(entry)] = int(stat[1])
        found = {self.group}
        grew = True
        while grew:
            children = {pid for pid, parent in parents.items() if parent in found}
            grew = not children <= found
            found |= children
        return sorted(pid for pid in found if pid in parents)

    def cpu_seconds(self, renderers_only=False):
        """User plus system time so far of every process of the browser, or of its
        renderers (where the pages run) alone."""
        ticks = 0
        for pid in self.processes():
            stat = _read_stat(str(pid))
            if stat and (not renderers_only or _is_renderer(pid)):
                ticks += int(stat[11]) + int(stat[12])
        return ticks / os.sysconf("SC_CLK_TCK")

    def close(self):
        try:
            self.driver.quit()
        finally:
            self._end()

    def _end(self):
        """Kills what is left of the browser, then lets the reaper go."""
        if self.group is not None:
            try:
                os.killpg(self.group, signal.SIGKILL)
            except ProcessLookupError:
                pass
            os.write(self._reaper_pipe, b"q")
        os.close(self._reaper_pipe)
        self._reaper.wait()
        self._profile.cleanup()


def _is_renderer(pid):
    # Chromium rewrites its command lines into one string, blanks between the arguments.
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return b" --type=renderer " in cmdline.read()
    except OSError:
        return False


def _read_stat(pid):
    """Fields of /proc/PID/stat after the command name (state, ppid, ...), or None."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as stat:
            text = stat.read().decode(errors="replace")
    except OSError:
        return None
    return text[text.rfind(")") + 2 :].split()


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
