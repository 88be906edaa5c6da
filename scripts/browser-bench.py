#!/usr/bin/env python3
"""Measures the browser build in headless Chromium with SwiftShader: the time from a page load to
the first drawn frame of the menu over several loads, the first from the server and the rest from
the service worker's cache, with its parts (fogstep.startup), and the page's bench summary of the
game scene played by the built-in player at 540x960.
With --split QUALITY:WxH (repeatable) it instead plays the seeded game scene with the built-in
player for --seconds at each quality and page size, and prints the page's bench summary (median
and 95th percentile frame time, the main thread's time a frame, each stage's split and, with
--reference, the game's frame over the clear-only and flat references) with the CPU time the
browser's processes spent a frame.
Usage: scripts/browser-bench.py [--loads N] [--seconds S] [--page-dir build-web]
       scripts/browser-bench.py --split Medium:540x960 [--split ...] [--seconds S] [--stage-finish]
                                [--reference] [--device-scale F] [--startup [--loads N]]
"""

import argparse
import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_session import WebSession  # noqa: E402


def cpu_seconds_of_group(group):
    """The CPU time (user and system) so far of every process in the process group."""
    ticks = os.sysconf("SC_CLK_TCK")
    total = 0
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as file:
                fields = file.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        # After the command's name: state, ppid, pgrp, ..., utime (12th) and stime (13th).
        if int(fields[2]) == group:
            total += int(fields[11]) + int(fields[12])
    return total / ticks


def load_average():
    with open("/proc/loadavg") as file:
        return file.read().split()[0]


def startup(session, page, options):
    """Loads the menu --loads times and prints each first frame with its parts, then the medians."""
    totals, parts = [], {}
    for _ in range(options.loads):
        # From a blank page, so that no earlier game's leaving is counted in this one's start.
        page.call("Page.navigate", url="about:blank")
        page.wait_for("location.href === 'about:blank' && document.readyState === 'complete'", 30,
                      "the blank page")
        page.call("Page.navigate", url=session.url)
        page.wait_for("window.fogstep && fogstep.firstFrameMs", 60, "the first frame")
        found = page.evaluate("fogstep.startup")
        if not found:
            # A build from before the page split its start-up only has the first frame.
            found = {"total": page.evaluate("fogstep.firstFrameMs"), "parts": {}}
        totals.append(found["total"])
        for name, ms in found["parts"].items():
            parts.setdefault(name, []).append(ms)
        line = page.evaluate("fogstep.startupLine || ''")
        line = line or f"first frame shown {found['total']:.0f} ms after navigation start"
        print("browser-bench: " + line)
    medians = ", ".join(f"{name} {statistics.median(values):.0f} ms" for name, values in parts.items())
    print(f"browser-bench: start-up over {options.loads} loads: first frame median "
          f"{statistics.median(totals):.0f} ms" + (f" ({medians})" if medians else ""))


def bench_run(session, page, options, quality, width, height):
    """Plays one seeded bench run in a page of this size; prints its summary and CPU time."""
    page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
              deviceScaleFactor=options.device_scale, mobile=True)
    query = (f"?scene=Game&skipIntro=1&autoplay=1&seed=1&bench=1&quality={quality}"
             f"&seconds={options.seconds}" + ("&stageFinish=1" if options.stage_finish else "")
             + ("&benchReference=1" if options.reference else ""))
    page.call("Page.navigate", url=session.url + query)
    page.wait_for("window.fogstep && fogstep.frames > 10", 60, "the game to run")
    group = session.browser_group()
    load = load_average()
    first, cpu, started = page.evaluate("fogstep.frames"), cpu_seconds_of_group(group), time.monotonic()
    # A build from before the page had a summary only says that the run finished.
    page.wait_for("fogstep.summary || fogstep.state === 'finished'", options.seconds * 4 + 120,
                  "the run to end")
    frames, elapsed = page.evaluate("fogstep.frames") - first, time.monotonic() - started
    cpu = cpu_seconds_of_group(group) - cpu
    print(f"browser-bench: load {load} to {load_average()}")
    summary = page.evaluate("fogstep.summary || ''")
    for line in summary.splitlines():
        print("browser-bench: " + line)
    if not summary:
        print(f"browser-bench: {quality}, {width}x{height}: frames {frames}, "
              f"mean {frames / elapsed:.1f} fps (no frame summary in this build)")
    print(f"browser-bench: {cpu * 1000 / max(frames, 1):.1f} CPU-ms a frame over the browser's processes")


def split(session, page, options, run):
    match = re.fullmatch(r"(Low|Medium|High):(\d+)x(\d+)", run)
    if not match:
        raise SystemExit(f"browser-bench: --split expects QUALITY:WIDTHxHEIGHT, got '{run}'")
    bench_run(session, page, options, match.group(1), int(match.group(2)), int(match.group(3)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--loads", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=20.0)
    parser.add_argument("--page-dir", default="build-web")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--split", action="append", default=[], metavar="QUALITY:WxH")
    parser.add_argument("--stage-finish", action="store_true")
    parser.add_argument("--startup", action="store_true",
                        help="with --split, also load the menu --loads times first")
    parser.add_argument("--device-scale", type=float, default=1.0,
                        help="device pixels a CSS pixel (the sizes are CSS pixels)")
    parser.add_argument("--reference", action="store_true",
                        help="draw the clear-only and flat references beside each frame")
    options = parser.parse_args()

    session = WebSession(options.page_dir, options.chromium)
    try:
        page = session.open()
        if not options.split or options.startup:
            startup(session, page, options)
        if not options.split:
            bench_run(session, page, options, "Medium", 540, 960)
        for run in options.split:
            split(session, page, options, run)
    finally:
        session.close()


if __name__ == "__main__":
    main()
