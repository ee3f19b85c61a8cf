#!/usr/bin/env python3
"""Serves a built site (build-web/) on 127.0.0.1: the right types (application/wasm),
gzip for the browsers that take it, and no caching by the browser beyond its service
worker, so that a new build shows at the next load. With --link, every response waits the
link's delay and all of them share its rate, as on a phone's mobile link (the browser's own
throttling does not reach a service worker's fetches). It has no world board, and
says so when the page asks (sketch-hoops-board --site serves the page with one).

    serve.py SITE_DIR [PORT] [--link MBIT,MS]      (PORT 0 or left out: a free one)"""
import functools
import gzip
import http.server
import os
import sys
import threading
import time

CHUNK = 16384


class Link:
    """One link shared by every response: each chunk waits its turn at the link's rate."""

    def __init__(self, megabits, delay_ms):
        self.bytes_per_second = megabits * 1e6 / 8
        self.delay = delay_ms / 1000.0
        self._free_at = 0.0
        self._lock = threading.Lock()
        self._sent = []  # (wall-clock time, bytes) of every chunk once written

    def send(self, out, data):
        for start in range(0, len(data), CHUNK):
            chunk = data[start:start + CHUNK]
            with self._lock:
                now = time.monotonic()
                self._free_at = max(self._free_at, now) + len(chunk) / self.bytes_per_second
                wait = self._free_at - now
            time.sleep(wait)
            try:
                out.write(chunk)
            except (BrokenPipeError, ConnectionResetError):  # the browser went, or stopped the fetch
                return
            with self._lock:
                self._sent.append((time.time(), len(chunk)))

    def sent(self, until=float("inf")):
        """Bytes of response bodies sent so far, or up to a wall-clock time."""
        with self._lock:
            return sum(size for at, size in self._sent if at <= until)

COMPRESSED_TYPES = (".html", ".js", ".wasm", ".pack", ".json", ".webmanifest", ".txt", ".script")


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}
    _gzipped = {}
    _lock = threading.Lock()
    link = None

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        if self.link:
            time.sleep(self.link.delay)
        super().do_GET()

    def copyfile(self, source, outputfile):
        if not self.link:
            return super().copyfile(source, outputfile)
        self.link.send(outputfile, source.read())

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def _gzip_of(self, path):
        stamp = os.stat(path).st_mtime_ns
        with self._lock:
            cached = self._gzipped.get(path)
            if cached and cached[0] == stamp:
                return cached[1]
        with open(path, "rb") as source:
            body = gzip.compress(source.read(), compresslevel=6, mtime=0)
        with self._lock:
            self._gzipped[path] = (stamp, body)
        return body

    def do_GET(self):
        if self.path.split("?")[0].endswith("/api/health"):
            body = b'{"ok": false, "reason": "no world board here"}'
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

    def send_head(self):
        path = self.translate_path(self.path)
        wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if os.path.isdir(path) or not wants_gzip or not path.endswith(COMPRESSED_TYPES) or not os.path.isfile(path):
            return super().send_head()
        body = self._gzip_of(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return _Body(body)


class _Body:
    """A response body for copyfile()."""

    def __init__(self, data):
        self.data = data

    def read(self, size=-1):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def start(site, port=0, link=None):
    """A server on 127.0.0.1 in a thread of its own, through `link` when given (a Link);
    returns it (server.server_port)."""
    handler = functools.partial(type("LinkedHandler", (SiteHandler,), {"link": link}), directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def link_of(text):
    """"MBIT,MS" as a Link, or None when it is not that."""
    try:
        megabits, delay = (float(value) for value in text.split(","))
    except ValueError:
        return None
    return Link(megabits, delay) if megabits > 0 and delay >= 0 else None


def main():
    arguments = sys.argv[1:]
    link = None
    if "--link" in arguments:
        at = arguments.index("--link")
        link = link_of(arguments[at + 1]) if at + 1 < len(arguments) else None
        if not link:
            print("serve.py: --link wants MBIT,MS (a rate above 0 and a delay, e.g. 9,60)", file=sys.stderr)
            return 2
        del arguments[at:at + 2]
    if not arguments or not os.path.isfile(os.path.join(arguments[0], "index.html")):
        print("usage: serve.py SITE_DIR [PORT] [--link MBIT,MS]   (SITE_DIR holds index.html: scripts/build --web)",
              file=sys.stderr)
        return 2
    server = start(arguments[0], int(arguments[1]) if len(arguments) > 1 else 0, link)
    print("Sketch Hoops is served at http://127.0.0.1:%d/index.html  (Ctrl+C stops)" % server.server_port, flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
