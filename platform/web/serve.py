#!/usr/bin/env python3
"""Serves a built site (build-web/) on 127.0.0.1: the right types (application/wasm),
gzip for the browsers that take it, and no caching by the browser beyond its service
worker, so that a new build shows at the next load.

    serve.py SITE_DIR [PORT]      (PORT 0 or left out: a free one)"""
import functools
import gzip
import http.server
import os
import sys
import threading

COMPRESSED_TYPES = (".html", ".js", ".wasm", ".data", ".json", ".webmanifest", ".txt", ".script")


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}
    _gzipped = {}
    _lock = threading.Lock()

    def log_message(self, format, *args):
        pass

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


def start(site, port=0):
    """A server on 127.0.0.1 in a thread of its own; returns it (server.server_port)."""
    handler = functools.partial(SiteHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    if len(sys.argv) < 2 or not os.path.isfile(os.path.join(sys.argv[1], "index.html")):
        print("usage: serve.py SITE_DIR [PORT]   (SITE_DIR holds index.html: scripts/build --web)", file=sys.stderr)
        return 2
    server = start(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 0)
    print("Sketch Hoops is served at http://127.0.0.1:%d/index.html  (Ctrl+C stops)" % server.server_port, flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
