#!/usr/bin/env python3
"""Measures the browser build in headless Chromium with SwiftShader: the time from a page load to
the first drawn frame of the menu (fogstep.firstFrameMs) over several loads, the first from the
server and the rest from the service worker's cache, and the frames a second of the game scene
played by the built-in player at 540x960.
Usage: scripts/browser-bench.py [--loads N] [--seconds S] [--page-dir build-web]
"""

import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_session import WebSession  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--loads", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=20.0)
    parser.add_argument("--page-dir", default="build-web")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    options = parser.parse_args()

    session = WebSession(options.page_dir, options.chromium)
    try:
        page = session.open()
        firsts = []
        for _ in range(options.loads):
            page.call("Page.navigate", url=session.url)
            firsts.append(page.wait_for("window.fogstep && fogstep.firstFrameMs", 60,
                                        "the first frame"))
        print("browser-bench: first frame of the menu after "
              + ", ".join(f"{ms:.0f}" for ms in firsts)
              + f" ms (median {statistics.median(firsts):.0f} ms)")

        page.call("Page.navigate", url=session.url + "?scene=Game&skipIntro=1&autoplay=1")
        page.wait_for("window.fogstep && fogstep.frames > 30", 60, "the game to run")
        first, started = page.evaluate("fogstep.frames"), time.monotonic()
        time.sleep(options.seconds)
        frames, elapsed = page.evaluate("fogstep.frames") - first, time.monotonic() - started
        quality = page.evaluate("fogstep.report().quality")
        print(f"browser-bench: the game scene with autoplay at 540x960, {quality}: "
              f"{frames / elapsed:.1f} frames a second over {elapsed:.0f} s")
    finally:
        session.close()


if __name__ == "__main__":
    main()
