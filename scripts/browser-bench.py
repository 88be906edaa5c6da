#!/usr/bin/env python3
"""Measures the browser build in headless Chromium with SwiftShader: the time from a page load to
the first drawn frame of the menu (fogstep.firstFrameMs) over several loads, the first from the
server and the rest from the service worker's cache, and the frames a second of the game scene
played by the built-in player at 540x960.
With --split QUALITY:WxH (repeatable) it instead plays the seeded game scene with the built-in
player for --seconds at each quality and page size, and prints the page's frame summary (median
and 95th percentile frame time, each stage's split) with the CPU time the browser's processes
spent a frame.
Usage: scripts/browser-bench.py [--loads N] [--seconds S] [--page-dir build-web]
       scripts/browser-bench.py --split Medium:540x960 [--split ...] [--seconds S] [--stage-finish]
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


def first_frame_and_fps(session, page, options):
    firsts = []
    for _ in range(options.loads):
        page.call("Page.navigate", url=session.url)
        firsts.append(page.wait_for("window.fogstep && fogstep.firstFrameMs", 60, "the first frame"))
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


def split(session, page, options, run):
    match = re.fullmatch(r"(Low|Medium|High):(\d+)x(\d+)", run)
    if not match:
        raise SystemExit(f"browser-bench: --split expects QUALITY:WIDTHxHEIGHT, got '{run}'")
    quality, width, height = match.group(1), int(match.group(2)), int(match.group(3))
    page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
              mobile=True)
    query = (f"?scene=Game&skipIntro=1&autoplay=1&seed=1&bench=1&quality={quality}"
             f"&seconds={options.seconds}" + ("&stageFinish=1" if options.stage_finish else ""))
    page.call("Page.navigate", url=session.url + query)
    page.wait_for("window.fogstep && fogstep.frames > 10", 60, "the game to run")
    group = session.browser_group()
    with open("/proc/loadavg") as file:
        load = file.read().split()[0]
    first, cpu, started = page.evaluate("fogstep.frames"), cpu_seconds_of_group(group), time.monotonic()
    # A build from before the page had a summary only says that the run finished.
    page.wait_for("fogstep.summary || fogstep.state === 'finished'", options.seconds + 120, "the run to end")
    frames, elapsed = page.evaluate("fogstep.frames") - first, time.monotonic() - started
    cpu = cpu_seconds_of_group(group) - cpu
    with open("/proc/loadavg") as file:
        print(f"browser-bench: load {load} to {file.read().split()[0]}")
    summary = page.evaluate("fogstep.summary || ''")
    for line in summary.splitlines():
        print("browser-bench: " + line)
    if not summary:
        print(f"browser-bench: {quality}, {width}x{height}: frames {frames}, "
              f"mean {frames / elapsed:.1f} fps (no frame summary in this build)")
    print(f"browser-bench: {cpu * 1000 / max(frames, 1):.1f} CPU-ms a frame over the browser's processes")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--loads", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=20.0)
    parser.add_argument("--page-dir", default="build-web")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--split", action="append", default=[], metavar="QUALITY:WxH")
    parser.add_argument("--stage-finish", action="store_true")
    options = parser.parse_args()

    session = WebSession(options.page_dir, options.chromium)
    try:
        page = session.open()
        if not options.split:
            first_frame_and_fps(session, page, options)
        for run in options.split:
            split(session, page, options, run)
    finally:
        session.close()


if __name__ == "__main__":
    main()
