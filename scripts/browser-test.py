#!/usr/bin/env python3
"""Plays the browser build in headless Chromium through the DevTools protocol and checks, step by
step, what a player on a phone would see: the title drawn, swipes that hop, a tap on a button that
does not, a gamepad's Start pausing with the focus on Resume and its A pressing it, the fog's kill
banking the gold, the gold kept over a reload, the run just played kept in the page's storage and
replayed to the same end in the page and by the native program, a seeded autoplay run that
reports what the native program reports, the page installable and loading again with the
server stopped, and a bench run's summary with its references and the start-up's parts.

It starts its own server and browser and ends both by their process ids; every wait has a limit.
Usage: scripts/browser-test.py NATIVE_PROGRAM [--page-dir build-web] [--shot FILE] [--frames N]
                               [--steps LETTERS]
"""

import argparse
import base64
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import DevToolsError  # noqa: E402
from web_session import HEIGHT, WIDTH, WebSession  # noqa: E402

SWIPE_PIXELS = 140  # well past the game's 50 px rule
SHORT_SWIPE_PIXELS = 30  # short of it
BANKED_BEFORE = 37  # gold a previous run left in the browser's storage
GOLD_ITEM = "fogstep.gold"
LAST_RUN_ITEM = "fogstep:last-run"
# What a run's end is made of, which its replay must reach again; the clocks, the store and what
# is on screen differ between a run and the replay of it, and go on changing after a death.
PLAY_KEYS = ("dead", "causeOfDeath", "distance", "gold", "health", "food", "level", "xp",
             "enemiesKilled", "damageTaken", "upgrades", "restPointsUsed", "attackPower")
STEADY_FRAME = 0.033333335  # seconds of game a frame, as at 30 frames a second
# The Gamepad API standard layout's buttons the pad step presses.
PAD_SOUTH = 0
PAD_START = 9


class StepFailed(Exception):
    pass


def expect(condition, expected, seen):
    if not condition:
        raise StepFailed(f"expected {expected}; saw {seen}")


def png_colours(png):
    """The number of distinct colours of an 8-bit RGB or RGBA PNG and the share of the commonest."""
    width, height, depth, kind = struct.unpack("!IIBB", png[16:26])
    if depth != 8 or kind not in (2, 6):
        raise StepFailed(f"the screenshot is a PNG of depth {depth} and colour type {kind}")
    channels = 3 if kind == 2 else 4
    data, offset = b"", 8
    while offset < len(png):
        length, chunk = struct.unpack("!I4s", png[offset:offset + 8])
        if chunk == b"IDAT":
            data += png[offset + 8:offset + 8 + length]
        offset += 12 + length
    raw = zlib.decompress(data)
    stride = width * channels
    previous = bytearray(stride)
    counts = {}
    for row in range(height):
        start = row * (stride + 1)
        line = _unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), previous, channels)
        for x in range(0, stride, channels):
            colour = bytes(line[x:x + 3])
            counts[colour] = counts.get(colour, 0) + 1
        previous = line
    return len(counts), max(counts.values()) / (width * height)


def _unfilter(kind, line, above, bpp):
    if kind == 1:
        for i in range(bpp, len(line)):
            line[i] = (line[i] + line[i - bpp]) & 0xFF
    elif kind == 2:
        for i in range(len(line)):
            line[i] = (line[i] + above[i]) & 0xFF
    elif kind == 3:
        for i in range(len(line)):
            left = line[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + ((left + above[i]) >> 1)) & 0xFF
    elif kind == 4:
        for i in range(len(line)):
            a = line[i - bpp] if i >= bpp else 0
            b, c = above[i], above[i - bpp] if i >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            predictor = a if pa <= pb and pa <= pc else b if pb <= pc else c
            line[i] = (line[i] + predictor) & 0xFF
    return line


class BrowserTest:
    def __init__(self, options, page, url, native_dir):
        self.options = options
        self.page = page
        self.url = url
        self.native_dir = native_dir
        self.banked = None
        self.death = None

    # --- driving the page -----------------------------------------------------------------

    def load(self, query="", state="running", timeout=90):
        self.page.call("Page.navigate", url=self.url + query)
        return self.page.wait_for(
            f"window.fogstep && ['{state}', 'failed'].includes(fogstep.state) && fogstep.state",
            timeout, f"the page to reach the state {state!r}")

    def on_page(self):
        """The page's storage belongs to its origin: a step run alone opens the page first."""
        if not self.page.evaluate(f"location.href.startsWith({json.dumps(self.url)})"):
            self.load()

    def report(self):
        return self.page.evaluate("fogstep.report()")

    def wait_frames(self, count=2):
        self.page.evaluate(
            "new Promise(done => { let left = %d; const next = () => --left > 0 ? "
            "requestAnimationFrame(next) : done(); requestAnimationFrame(next); })" % count)

    def wait_report(self, test, frames, what, timeout=300):
        """The first report that passes the test, within so many of the game's frames (and a
        limit in seconds for a page that stops drawing), so a slow machine waits longer."""
        deadline = time.monotonic() + timeout
        first = None
        while True:
            report = self.report()
            if test(report):
                return report
            first = report["frames"] if first is None else first
            if report["frames"] - first > frames or time.monotonic() > deadline:
                raise StepFailed(f"expected {what} within {frames} frames; the report stayed at "
                                 f"{summary(report)}")
            time.sleep(0.1)

    def touch(self, kind, x=None, y=None):
        points = [] if x is None else [{"x": x, "y": y, "id": 1}]
        self.page.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
        self.wait_frames(1)

    def tap_button(self, report, name):
        """Touches the button where the report lays it out (screen pixels, y up)."""
        expect(name in report["buttons"], f"a button {name} on screen", list(report["buttons"]))
        x, y = report["buttons"][name]
        # The canvas's pixels a CSS pixel: the device pixel ratio, up to the page's cap.
        scale = self.page.evaluate("(c => c.width / c.clientWidth)(document.getElementById('game'))")
        height = self.page.evaluate("document.getElementById('game').height")
        point = (x / scale, (height - y) / scale)
        self.touch("touchStart", *point)
        self.touch("touchEnd")
        return point

    def swipe_up(self, pixels=SWIPE_PIXELS):
        x, y = WIDTH / 2, HEIGHT * 0.6
        self.touch("touchStart", x, y)
        for step in range(1, 5):
            self.touch("touchMove", x, y - pixels * step / 4)
        self.touch("touchEnd")

    # --- the steps ------------------------------------------------------------------------

    def title_drawn(self):
        state = self.load()
        expect(state == "running", "the state 'running'",
               f"{state!r} ({self.page.evaluate('fogstep.error')})")
        self.wait_report(lambda r: r["scene"] == "MainMenu" and not r["panels"].get("BlackScreen"),
                         600, "the title, faded in from black")
        shot = base64.b64decode(self.page.call("Page.captureScreenshot", format="png")["data"])
        with open(self.options.shot, "wb") as file:
            file.write(shot)
        colours, commonest = png_colours(shot)
        expect(colours >= 64 and commonest < 0.9, "64 colours or more and none on 90% of the screen",
               f"{colours} colours, the commonest on {commonest:.0%}")
        first = self.page.evaluate("fogstep.firstFrameMs")
        return f"{colours} colours, first frame at {first:.0f} ms, picture in {self.options.shot}"

    def swipes_hop(self):
        # Gold from an earlier run, so that the kill and the reload have something to keep.
        self.on_page()
        self.page.evaluate(f"localStorage.setItem('{GOLD_ITEM}', 'int:{BANKED_BEFORE}')")
        # The game steps a fixed frame time, so a slow software-drawn frame or a busy machine
        # never lets the fog outrun the test's touches; the Low quality draws them quickest.
        self.load(f"?skipIntro=1&quality=Low&dt={STEADY_FRAME}")
        title = self.wait_report(lambda r: not r["panels"].get("BlackScreen"), 600,
                                 "the title's black screen to fade")
        expect(title["bankedGold"] == BANKED_BEFORE, f"{BANKED_BEFORE} gold read back from storage",
               title["bankedGold"])
        self.tap_button(title, "ButtonPlay")
        start = self.wait_report(lambda r: r["scene"] == "Game" and r["distance"] is not None, 300,
                                 "the game scene after tapping Play")
        # The start of the strip is open ahead: each swipe, sent once the last hop is under way, is
        # one hop.
        distance = start["distance"]
        for _ in range(3):
            self.swipe_up()
            distance += 1
            moved = self.wait_report(lambda r, d=distance: r["distance"] >= d, 60,
                                     f"the distance to grow to {distance} after a swipe up")
        self.swipe_up(SHORT_SWIPE_PIXELS)
        self.wait_frames(20)
        settled = self.report()
        expect(settled["distance"] == distance,
               f"distance {distance} after three swipes up and one of {SHORT_SWIPE_PIXELS} px",
               settled["distance"])
        return (f"distance {start['distance']} -> {moved['distance']} after three swipes up; "
                f"one of {SHORT_SWIPE_PIXELS} px did not hop")

    def tap_does_not_hop(self):
        before = self.report()
        at = self.tap_button(before, "ButtonPause")
        paused = self.wait_report(lambda r: r["panels"].get("PanelPause"), 30, "the pause panel")
        self.wait_frames(10)
        after = self.report()
        expect(after["distance"] == before["distance"], f"distance {before['distance']} kept",
               after["distance"])
        expect(after["timeScale"] == 0, "the game paused (time scale 0)", after["timeScale"])
        self.tap_button(paused, "ButtonResume")
        resumed = self.wait_report(lambda r: not r["panels"].get("PanelPause"), 30,
                                   "the pause panel to close after Resume")
        expect(resumed["distance"] == before["distance"], f"distance {before['distance']} kept",
               resumed["distance"])
        return (f"tap at ({at[0]:.0f}, {at[1]:.0f}) paused the game at distance "
                f"{after['distance']}; Resume closed the panel")

    def set_pad(self, pressed=()):
        """A standard gamepad as the Gamepad API gives it, holding the buttons named by index."""
        self.page.evaluate(
            "(() => { const held = %s; const pad = { id: 'browser-test pad', index: 0,"
            " connected: true, mapping: 'standard', timestamp: performance.now(),"
            " axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, (_, i) =>"
            " ({ pressed: held.includes(i), touched: held.includes(i),"
            " value: held.includes(i) ? 1 : 0 })) };"
            " Object.defineProperty(navigator, 'getGamepads',"
            " { configurable: true, value: () => [pad] }); })()" % json.dumps(list(pressed)))
        self.wait_frames(3)

    def pad_pauses(self):
        before = self.report()
        self.set_pad([PAD_START])
        self.set_pad()
        paused = self.wait_report(lambda r: r["panels"].get("PanelPause"), 30,
                                  "the pause panel after the pad's Start")
        expect(paused["focus"] == "ButtonResume", "the focus on Resume", paused["focus"])
        self.set_pad([PAD_SOUTH])
        self.set_pad()
        resumed = self.wait_report(lambda r: not r["panels"].get("PanelPause"), 30,
                                   "the pause panel to close after the pad's A")
        expect(resumed["distance"] == before["distance"], f"distance {before['distance']} kept",
               resumed["distance"])
        return "the pad's Start paused the game with the focus on Resume, and its A resumed it"

    def fog_kills(self):
        dead = self.wait_report(lambda r: r["dead"], 1800, "the fog to kill the player")
        expect(dead["causeOfDeath"] == "fog", "death by the fog", dead["causeOfDeath"])
        stored = self.page.evaluate(f"localStorage.getItem('{GOLD_ITEM}')")
        self.death = dead
        self.banked = BANKED_BEFORE + dead["gold"]
        expect(dead["bankedGold"] == self.banked and stored == f"int:{self.banked}",
               f"{self.banked} gold banked and stored as int:{self.banked}",
               f"bankedGold {dead['bankedGold']}, {GOLD_ITEM} {stored!r}")
        return f"dead by the fog at distance {dead['distance']}; {self.banked} gold banked"

    def reload_keeps_gold(self):
        expect(self.banked is not None, "a banked total from the fog's kill", "none")
        self.page.call("Page.reload")
        self.page.wait_for("window.fogstep && fogstep.state === 'running'", 90,
                           "the reloaded page to run")
        report = self.report()
        shown = report["texts"].get("TextGoldBanked")
        expect(report["bankedGold"] == self.banked and shown == f"Gold Collected: {self.banked}",
               f"{self.banked} gold after the reload, shown on the title",
               f"bankedGold {report['bankedGold']}, the title showing {shown!r}")
        return f"{report['bankedGold']} gold after the reload; the title shows {shown!r}"

    def replay_matches(self):
        """The run of steps b to d, kept in the page's storage, offered after the reload and played
        again by the native program and in the page: both end where the run did."""
        expect(self.death is not None, "a run the fog ended", "none")
        menu = self.wait_report(lambda r: "ButtonWatchReplay" in r["buttons"] and
                                not r["panels"].get("BlackScreen"), 600,
                                "Watch replay on the reloaded menu, faded in")
        recording = self.page.evaluate(f"localStorage.getItem('{LAST_RUN_ITEM}')")
        length = re.search(r"^length (\d+)$", recording or "", re.M)
        expect(length, f"a recording under {LAST_RUN_ITEM}", repr((recording or "")[:80]))
        frames = int(length.group(1))
        path = os.path.join(self.native_dir, "page-run.txt")
        with open(path, "w") as file:
            file.write(recording)
        shutil.copy(path, os.path.join(os.path.dirname(self.options.shot), "browser-test-run.txt"))
        # The run ended on its last frame: the replay must be alive one frame before and end there.
        before, native = (self.replay_natively(path, count) for count in (frames - 1, frames))
        expect(not before["dead"], f"the native replay alive at frame {frames - 1}",
               f"dead by {before['causeOfDeath']} at distance {before['distance']}")
        differing = play_differences(self.death, native)
        expect(not differing, f"the native replay to end at frame {frames} as the page's run did",
               "; ".join(differing))
        self.tap_button(menu, "ButtonWatchReplay")
        replayed = self.wait_report(lambda r: r["scene"] == "Game" and r["dead"], frames + 300,
                                    "the replay to reach the run's end")
        expect(replayed["texts"].get("TextReplay") == "Replay", "the replay's label on screen",
               replayed["texts"].get("TextReplay"))
        differing = play_differences(self.death, replayed)
        expect(not differing, "the page's replay to end as its run did", "; ".join(differing))
        return (f"{frames} frames kept in {LAST_RUN_ITEM} ({len(recording)} characters); replayed "
                f"natively and in the page to distance {replayed['distance']}, "
                f"{replayed['causeOfDeath']}")

    def replay_natively(self, recording, frames):
        report = os.path.join(self.native_dir, "replay.json")
        subprocess.run([self.options.native, "--headless", "--input", recording, "--frames",
                        str(frames), "--data-dir", os.path.join(self.native_dir, "replay"),
                        "--report", report], check=True, timeout=120, stdout=subprocess.DEVNULL)
        with open(report) as file:
            return json.load(file)

    def autoplay_matches_native(self):
        frames = self.options.frames
        self.on_page()
        self.page.evaluate("localStorage.clear()")
        # At the Low quality each frame draws quickest in SwiftShader; what is played is the same.
        run = ["--seed", "1", "--scene", "Game", "--skip-intro", "--autoplay", "--quality", "Low",
               "--frames", str(frames), "--dt", "0.016666668"]
        state = self.load(query_string(run), state="finished", timeout=240)
        expect(state == "finished", f"the run to finish its {frames} frames",
               f"{state!r} ({self.page.evaluate('fogstep.error')})")
        web = self.report()
        native_report = os.path.join(self.native_dir, "native.json")
        subprocess.run([self.options.native, "--headless", *run, "--data-dir",
                        os.path.join(self.native_dir, "data"), "--report", native_report],
                       check=True, timeout=240, stdout=subprocess.DEVNULL)
        with open(native_report) as file:
            native = json.load(file)
        differing = differences(native, web)
        expect(not differing, "the native program's report", "; ".join(differing))
        return f"{frames} frames, distance {web['distance']}, same report as the native program"

    def bench_summarises(self):
        run = ["--seed", "1", "--scene", "Game", "--skip-intro", "--autoplay", "--quality", "Low",
               "--bench-reference", "--frames", "40", "--dt", "0.016666668"]
        state = self.load(query_string(run), state="finished", timeout=240)
        expect(state == "finished", "the bench run to finish",
               f"{state!r} ({self.page.evaluate('fogstep.error')})")
        text = self.page.evaluate("fogstep.summary")
        head = re.search(r"frames (\d+), median [\d.]+ fps .*, ([\d.]+) main-thread ms a frame", text)
        expect(head and int(head.group(1)) > 30, "the frame times of the run's frames", text)
        expect("stages (" in text and " opaque " in text, "the stage split", text)
        flat = re.search(r"reference flat \((\d+) triangles in one call\): median ([\d.]+) ms, ([\d.]+) "
                         r"main-thread ms a frame; the game's frame is ([\d.]+)x its wall time", text)
        expect("reference clear and finish: median" in text and flat and int(flat.group(1)) > 0,
               "both references with the game's frame over each", text)
        # Drawing thousands of triangles takes the GPU longer than handing them over: a wall time
        # near the main thread's would be a wait that did not wait.
        expect(float(flat.group(2)) > 2 * float(flat.group(3)),
               "the flat reference timed to the GPU's end", flat.group(0))
        startup = self.page.evaluate("fogstep.startup")
        parts = startup["parts"]
        expect(list(parts) == ["page and loader", "module download", "module compile", "game start",
                               "renderer start", "first frame"]
               and abs(sum(parts.values()) - startup["total"]) < 1,
               "the first frame's time in its six parts", startup)
        return (f"{head.group(1)} frames, the game's frame {flat.group(4)}x the flat reference; "
                f"{startup['total']:.0f} ms to the first frame")

    def plays_offline(self, session):
        self.load()
        worker = self.page.evaluate(
            "navigator.serviceWorker ? Promise.race([navigator.serviceWorker.ready.then(r => "
            "r.active && r.active.state), new Promise(done => setTimeout(() => done('none'), "
            "30000))]) : 'no navigator.serviceWorker'", timeout=40)
        expect(worker == "activated", "an activated service worker", worker)
        self.page.wait_for("navigator.serviceWorker.controller !== null", 10,
                           "the service worker to control the page")
        errors = self.page.call("Page.getInstallabilityErrors")["installabilityErrors"]
        expect(not errors, "a page the browser can install", [e["errorId"] for e in errors])
        with open(os.path.join(self.options.page_dir, "sw.js")) as file:
            built = re.search(r'const CACHE = "([^"]+)"', file.read())
        caches = self.page.evaluate("caches.keys()")
        expect(built and caches == [built.group(1)], "only the cache named after this build",
               f"{caches} for the build's {built.group(1) if built else 'unversioned worker'}")
        session.stop_server()
        state = self.load()
        expect(state == "running", "the game running with the server stopped",
               f"{state!r} ({self.page.evaluate('fogstep.error')})")
        self.wait_report(lambda r: r["frames"] > 10, 100, "frames drawn offline")
        return (f"installable, the service worker active with the cache {caches[0]}, and the page "
                "ran again with the server stopped")


def query_string(arguments):
    """The page's form of a command line: --skip-intro becomes skipIntro=1, --seed 1 seed=1."""
    pairs, index = [], 0
    while index < len(arguments):
        words = arguments[index][2:].split("-")
        key = words[0] + "".join(word.capitalize() for word in words[1:])
        has_value = index + 1 < len(arguments) and not arguments[index + 1].startswith("--")
        pairs.append(f"{key}={arguments[index + 1] if has_value else 1}")
        index += 2 if has_value else 1
    return "?" + "&".join(pairs)


def summary(report):
    if not isinstance(report, dict):
        return repr(report)
    keys = ("scene", "frames", "distance", "gold", "bankedGold", "dead", "timeScale")
    shown = {key: report.get(key) for key in keys}
    shown["panels"] = [name for name, on in (report.get("panels") or {}).items() if on]
    return json.dumps(shown)


# Left out of the comparison: where each build keeps its settings ("store": the path and its
# state, and the store notice's text that tells it), as scripts/web-check.sh leaves them out.
def differences(native, web):
    for report in (native, web):
        report.pop("store", None)
        (report.get("texts") or {}).pop("TextStoreNotice", None)
    keys = sorted(native.keys() | web.keys())
    return [f"{key}: native {json.dumps(native.get(key))}, web {json.dumps(web.get(key))}"
            for key in keys if native.get(key) != web.get(key)]


def play_differences(run, replay):
    return [f"{key}: run {json.dumps(run.get(key))}, replay {json.dumps(replay.get(key))}"
            for key in PLAY_KEYS if run.get(key) != replay.get(key)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("native", help="the native program to compare the seeded run with")
    parser.add_argument("--page-dir", default="build-web")
    parser.add_argument("--shot", default="build-web/browser-test-title.png")
    parser.add_argument("--frames", type=int, default=360)
    parser.add_argument("--steps", default="abcdefghij", help="the letters of the steps to run")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    options = parser.parse_args()
    options.native = os.path.abspath(options.native)

    # A signal ends the run through the same clean-up as a failure.
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, lambda *_: sys.exit(130))

    session = WebSession(options.page_dir, options.chromium,
                         os.environ.get("FOGSTEP_BROWSER_TEST_PIDS"))
    failures = []
    try:
        page = session.open()
        test = BrowserTest(options, page, session.url, session.work)

        steps = [
            ("a. the title is drawn", test.title_drawn),
            ("b. swipes hop", test.swipes_hop),
            ("c. a tap on a button does not hop", test.tap_does_not_hop),
            ("h. a gamepad pauses and presses the focused button", test.pad_pauses),
            ("d. the fog kills and the gold is banked", test.fog_kills),
            ("e. a reload keeps the gold", test.reload_keeps_gold),
            ("j. the run is kept over the reload and replays to its end", test.replay_matches),
            ("f. seeded autoplay matches the native run", test.autoplay_matches_native),
            ("i. the bench summarises the page's frames", test.bench_summarises),
            ("g. the game installs and plays offline", lambda: test.plays_offline(session)),
        ]
        for name, step in steps:
            if name[0] not in options.steps:
                continue
            started = time.monotonic()
            try:
                seen = step()
                print(f"browser-test: PASS {name}: {seen} ({time.monotonic() - started:.1f} s)",
                      flush=True)
            except (StepFailed, DevToolsError, subprocess.SubprocessError) as error:
                failures.append(name)
                print(f"browser-test: FAIL {name}: {error}", flush=True)
    except DevToolsError as error:
        failures.append("start")
        print(f"browser-test: FAIL start: {error}", flush=True)
    finally:
        session.close()
    if failures:
        print(f"browser-test: {len(failures)} step(s) failed", file=sys.stderr)
        return 1
    print("browser-test: the browser build plays as a player expects")
    return 0


if __name__ == "__main__":
    sys.exit(main())
