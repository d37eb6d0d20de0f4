"""A folder served on 127.0.0.1 at a free port from a thread of the test's own."""

import functools
import http.server
import threading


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
