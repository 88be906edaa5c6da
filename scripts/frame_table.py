#!/usr/bin/env python3
"""The measurement table of scripts/frame-table.sh: runs the windowed bench of a native build at
each quality and window size, then (unless told not to) the browser build in headless Chromium,
and prints one markdown table of each. In the browser each size and quality plays twice: once as
a player's page (the frame rates, the stages, the CPU), once with the references drawn beside
each frame (the ratios, each drawing timed to a wait for the GPU), then the menu's start-up.
Run it inside a virtual display (the shell script does).
"""

import argparse
import os
import re
import resource
import subprocess
import sys
import tempfile

QUALITIES = ["Low", "Medium", "High"]
WINDOWS = ["540x960", "1280x720"]
STAGES = ["simulation", "prepare", "shadow", "opaque", "translucent", "stretch", "ui", "present"]
HERE = os.path.dirname(os.path.abspath(__file__))


def load():
    with open("/proc/loadavg") as file:
        return file.read().split()[0]


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def parse_summary(text):
    """The figures of a bench printout, native or the page's; missing ones are left out."""
    found = {}
    head = re.search(r"frames (\d+), median ([\d.]+) fps(?: \(([\d.]+) ms\))?, 95% of frames at ([\d.]+) fps",
                     text)
    if head:
        found["frames"] = int(head.group(1))
        found["fps"] = float(head.group(2))
        found["fps95"] = float(head.group(4))
    mean = re.search(r"frames (\d+), mean ([\d.]+) fps", text)
    if mean and not head:
        found["frames"] = int(mean.group(1))
        found["fps"] = float(mean.group(2))
    cpu = re.search(r"([\d.]+) CPU-ms a frame,", text)
    if cpu:
        found["cpu"] = float(cpu.group(1))
    main_thread = re.search(r"([\d.]+) main-thread ms a frame,", text)
    if main_thread:
        found["main"] = main_thread.group(1)
    method = re.search(r"stages \(([^;,)]+)", text)
    if method:
        found["method"] = method.group(1)
    for stage in STAGES:
        times = re.search(rf" {stage} ([\d.]+) / ([\d.]+)", text)
        if times:
            found[stage] = f"{float(times.group(1)):.1f}/{float(times.group(2)):.1f}"
    drawn = re.search(r"drawn a frame \(median\): (\d+) triangles, (?:([\d.]+) M fragments)?", text)
    if drawn:
        found["triangles"] = drawn.group(1)
        found["fragments"] = drawn.group(2) or "-"
    for name, key in (("clear and (?:swap|finish)", "clear"), ("flat", "flat")):
        ratio = re.search(rf"reference {name}[^:]*: .*?is ([\d.]+)x its wall time, ([\d.]+)x its "
                          r"(?:CPU|main-thread) time", text)
        if ratio:
            found[key] = f"{float(ratio.group(1)):.2f} / {float(ratio.group(2)):.2f}"
    return found


def run_native(program, quality, window, seconds, with_reference):
    data = tempfile.mkdtemp(prefix="fogstep-table-")
    command = [program, "--window", window, "--scene", "Game", "--skip-intro", "--seed", "1", "--autoplay",
               "--quality", quality, "--seconds", str(seconds), "--data-dir", data,
               "--bench-reference" if with_reference else "--bench"]
    before_load, before_cpu = load(), children_cpu()
    result = subprocess.run(command, capture_output=True, text=True, timeout=seconds * 4 + 120)
    cpu = children_cpu() - before_cpu
    subprocess.run(["rm", "-rf", data], check=False)
    found = parse_summary(result.stdout)
    if result.returncode != 0 or "frames" not in found:
        sys.stderr.write(f"frame-table: {' '.join(command)} failed ({result.returncode}):\n{result.stderr}")
        return None
    if "cpu" not in found:
        # Older builds print no CPU time: the whole process's over its frames, start-up included.
        found["cpu"] = f"{cpu * 1000 / max(found['frames'], 1):.1f}*"
    found["load"] = f"{before_load}–{load()}"
    return found


def browser_bench(page_dir, seconds, stage_finish, extra):
    """The rows of one browser-bench run over every quality and size, and its other lines."""
    command = [sys.executable, os.path.join(HERE, "browser-bench.py"), "--page-dir", page_dir,
               "--seconds", str(seconds)] + extra
    if stage_finish:
        command.append("--stage-finish")
    for quality in QUALITIES:
        for window in WINDOWS:
            command += ["--split", f"{quality}:{window}"]
    result = subprocess.run(command, capture_output=True, text=True, timeout=len(QUALITIES) * len(WINDOWS) *
                            (seconds * 4 + 180))
    if result.returncode != 0:
        sys.stderr.write(f"frame-table: the browser bench failed ({result.returncode}):\n{result.stderr}")
        return [], []
    rows, lines, others = [], [], []
    for line in result.stdout.splitlines():
        line = line.removeprefix("browser-bench: ")
        if line.startswith("start-up over"):
            others.append(line)
            continue
        lines.append(line)
        cpu = re.match(r"([\d.]+) CPU-ms a frame over the browser's processes", line)
        if cpu:
            found = parse_summary("\n".join(lines))
            found["cpu"] = cpu.group(1)
            during = re.search(r"load ([\d.]+) to ([\d.]+)", "\n".join(lines))
            found["load"] = f"{during.group(1)}–{during.group(2)}" if during else "-"
            head = re.search(r"(Low|Medium|High), (\d+x\d+):", "\n".join(lines))
            found["quality"], found["window"] = (head.group(1), head.group(2)) if head else ("?", "?")
            rows.append(found)
            lines = []
    return rows, others


def run_browser(page_dir, seconds, stage_finish):
    """The page's rows, with the reference ratios of a second run beside each, and its start-up."""
    rows, _ = browser_bench(page_dir, seconds, stage_finish, [])
    referenced, startup = browser_bench(page_dir, seconds, stage_finish, ["--reference", "--startup"])
    ratios = {(row["quality"], row["window"]): row for row in referenced}
    for row in rows:
        with_references = ratios.get((row["quality"], row["window"]), {})
        for key in ("clear", "flat"):
            if key in with_references:
                row[key] = with_references[key]
        if "load" in with_references:
            row["load"] += f", {with_references['load']}"
    return rows, startup


def table(title, rows, with_reference, work="CPU"):
    main_thread = any("main" in row for row in rows)
    columns = ["quality", "window", "CPU-ms/frame"] + (["main-thread ms"] if main_thread else []) + \
              ["fps median", "fps p95"] + [f"{stage} ms" for stage in STAGES] + ["triangles", "M fragments"]
    if with_reference:
        columns += [f"÷ clear (wall / {work})", f"÷ flat (wall / {work})"]
    columns += ["load"]
    out = [f"**{title}**", "", "| " + " | ".join(columns) + " |", "|" + "---|" * len(columns)]
    for row in rows:
        cells = [row.get("quality", "?"), row.get("window", "?"), str(row.get("cpu", "-"))]
        if main_thread:
            cells.append(row.get("main", "-"))
        cells += [f"{row['fps']:.1f}" if "fps" in row else "-",
                  f"{row['fps95']:.1f}" if "fps95" in row else "-"]
        cells += [row.get(stage, "-") for stage in STAGES]
        cells += [row.get("triangles", "-"), row.get("fragments", "-")]
        if with_reference:
            cells += [row.get("clear", "-"), row.get("flat", "-")]
        cells.append(row.get("load", "-"))
        out.append("| " + " | ".join(cells) + " |")
    methods = sorted({row["method"] for row in rows if "method" in row})
    if methods:
        out += ["", "Stages timed by " + "; ".join(methods) + "; median / 95th percentile."]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", nargs="?", default="build/fogstep")
    parser.add_argument("--page-dir", default="build-web")
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--browser-seconds", type=float, default=10.0)
    parser.add_argument("--no-browser", action="store_true")
    parser.add_argument("--stage-finish", action="store_true",
                        help="time the browser's stages with a finish after each")
    options = parser.parse_args()

    print(f"uptime: {subprocess.run(['uptime'], capture_output=True, text=True).stdout.strip()}\n")
    helptext = subprocess.run([options.program, "--help"], capture_output=True, text=True).stdout
    with_reference = "--bench-reference" in helptext
    rows = []
    for quality in QUALITIES:
        for window in WINDOWS:
            found = run_native(options.program, quality, window, options.seconds, with_reference)
            if found:
                found["quality"], found["window"] = quality, window
                rows.append(found)
    version = subprocess.run([options.program, "--version"], capture_output=True, text=True).stdout.strip()
    print(table(f"Desktop ({version}, {options.program}, {options.seconds:g} s a run, seed 1, autoplay)",
                rows, with_reference))
    if not with_reference:
        print("\n\\* CPU time of the whole process over its frames, start-up included (this build prints none).")
    if options.no_browser:
        return 0
    if not os.path.exists(os.path.join(options.page_dir, "index.html")):
        print(f"\nframe-table: no browser build in {options.page_dir} (scripts/web.sh builds one)")
        return 0
    print(f"\nuptime: {subprocess.run(['uptime'], capture_output=True, text=True).stdout.strip()}\n")
    browser_rows, startup = run_browser(options.page_dir, options.browser_seconds, options.stage_finish)
    print(table(f"Browser (headless Chromium, SwiftShader, {options.page_dir}, {options.browser_seconds:g} s a "
                "run; CPU over all the browser's processes; the ratios from a second run with the "
                "references, each drawing timed to a wait for the GPU)", browser_rows, True, "main-thread"))
    for line in startup:
        print(f"\nBrowser {line}")
    print(f"\nuptime: {subprocess.run(['uptime'], capture_output=True, text=True).stdout.strip()}")
    return 0 if rows else 1


if __name__ == "__main__":
    sys.exit(main())
