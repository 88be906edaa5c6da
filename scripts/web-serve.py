#!/usr/bin/env python3
"""Serves the browser build's folder over HTTP for a person or the browser test to open.

Every answer carries Cache-Control: no-cache, so a new build shows on the next load, and the
MIME types the browser insists on (application/wasm streams the module). The first line written
is the page's URL; with port 0 the system picks a free port and that line tells which.
Usage: scripts/web-serve.py [--bind ADDRESS] [--port PORT] [FOLDER]
"""

import argparse
import functools
import http.server
import sys

MIME_TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".html": "text/html; charset=utf-8",
    ".png": "image/png",
}


class GameFilesHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **MIME_TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serves build-web/ for a browser.")
    parser.add_argument("folder", nargs="?", default="build-web")
    parser.add_argument("--bind", default="127.0.0.1",
                        help="the address to listen on (default 127.0.0.1; a LAN address lets a "
                             "phone on the same network play, without installing)")
    parser.add_argument("--port", type=int, default=8080, help="default 8080; 0 picks a free one")
    parser.add_argument("--quiet", action="store_true", help="do not log each request")
    options = parser.parse_args()

    handler = functools.partial(GameFilesHandler, directory=options.folder)
    try:
        server = http.server.ThreadingHTTPServer((options.bind, options.port), handler)
    except OSError as error:
        sys.exit(f"web-serve: cannot listen on {options.bind}:{options.port}: {error.strerror}")
    server.verbose = not options.quiet
    host, port = server.server_address[:2]
    print(f"http://{host}:{port}/index.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
