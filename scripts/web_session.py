"""Headless Chromium with the browser build served beside it, for the browser test and bench.

The server (scripts/web-serve.py on a free 127.0.0.1 port) and the browser each lead a process
group of their own and are ended by their ids, whatever the way the session ends. A file named by
the caller lists the ones still running, so a shell around a killed script can end them too.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from cdp import DevToolsError, Page

WIDTH, HEIGHT = 540, 960

FLAGS = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
         "--remote-debugging-port=0", "--no-first-run", "--no-default-browser-check",
         "--disable-background-networking", "--disable-extensions", "--disable-sync",
         "--mute-audio", f"--window-size={WIDTH},{HEIGHT}"]


class WebSession:
    def __init__(self, page_dir, chromium, pid_file=None):
        self.page_dir = page_dir
        self.chromium = chromium
        self.pid_file = pid_file
        self.running = []
        self.server = None
        self.browser = None
        self.url = None
        self.work = tempfile.mkdtemp(prefix="fogstep-browser-")

    def open(self):
        """Starts the server and the browser; the page, at 540x960 CSS pixels with touch."""
        here = os.path.dirname(os.path.abspath(__file__))
        self.server = self._start([sys.executable, os.path.join(here, "web-serve.py"), "--port",
                                   "0", "--quiet", self.page_dir], stdout=subprocess.PIPE)
        self.url = self._first_line(self.server, "the server", 10)
        profile = os.path.join(self.work, "profile")
        flags = FLAGS + [f"--user-data-dir={profile}", "about:blank"]
        if os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")
        with open(os.path.join(self.work, "chromium.log"), "wb") as log:
            browser = self._start([self.chromium] + flags, stdout=subprocess.DEVNULL, stderr=log)
        self.browser = browser
        page = Page(self._devtools_port(profile, browser))
        page.call("Page.enable")
        page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                  deviceScaleFactor=1, mobile=True)
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        return page

    def browser_group(self):
        """The process group of the browser and its helpers (it leads one of its own)."""
        return self.browser.pid

    def stop_server(self):
        self._stop(self.server)

    def close(self):
        for process in reversed(list(self.running)):
            self._stop(process)
        shutil.rmtree(self.work, ignore_errors=True)

    def _start(self, command, **options):
        process = subprocess.Popen(command, start_new_session=True, **options)
        self.running.append(process)
        self._write_pids()
        return process

    def _stop(self, process):
        if process is None or process not in self.running:
            return
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(timeout=10)
        except ProcessLookupError:
            process.wait(timeout=10)
        self.running.remove(process)
        self._write_pids()

    def _write_pids(self):
        if self.pid_file:
            with open(self.pid_file, "w") as file:
                file.writelines(f"{process.pid}\n" for process in self.running)

    @staticmethod
    def _first_line(process, what, timeout):
        deadline = time.monotonic() + timeout
        os.set_blocking(process.stdout.fileno(), False)
        text = b""
        while time.monotonic() < deadline and process.poll() is None:
            text += process.stdout.read() or b""
            if b"\n" in text:
                return text.split(b"\n")[0].decode().rsplit("?", 1)[0]
            time.sleep(0.05)
        raise DevToolsError(f"{what} did not start within {timeout} s (exit {process.poll()})")

    @staticmethod
    def _devtools_port(profile, browser, timeout=30):
        """Chromium writes the port it chose into DevToolsActivePort in its profile folder."""
        path = os.path.join(profile, "DevToolsActivePort")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if os.path.exists(path):
                with open(path) as file:
                    first = file.readline().strip()
                if first.isdigit():
                    return int(first)
            if browser.poll() is not None:
                raise DevToolsError(f"chromium exited with {browser.returncode} before it listened")
            time.sleep(0.05)
        raise DevToolsError(f"chromium wrote no DevToolsActivePort within {timeout} s")
