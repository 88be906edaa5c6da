// The page around the game's module: it hands the module the query string as its command line,
// keeps window.fogstep up to date (state, frames, first frame, the live report) and shows a
// failure in the #error element. The module tells it how the run goes through fogstepPage.
(function () {
  "use strict";

  const loading = document.getElementById("loading");
  const errorBox = document.getElementById("error");
  const ended = document.getElementById("ended");
  // What the program printed on stderr: its refusal of a bad option, its failure to start.
  const printed = [];

  const fogstep = {
    state: "loading",
    error: "",
    firstFrameMs: null,
    frames: 0,
    report: () => null,
    // The frame times and their split, when a run with stats or bench ends.
    summary: "",
  };
  window.fogstep = fogstep;

  // The program's message: the lines before its usage text, without the program's name.
  function printedMessage() {
    const end = printed.indexOf("");
    const lines = end < 0 ? printed : printed.slice(0, end);
    return lines.map((line) => line.replace(/^fogstep: /, "")).join("\n");
  }

  function fail(message) {
    if (fogstep.state === "failed") return;
    fogstep.state = "failed";
    fogstep.error = message || printedMessage() || "the game could not start";
    loading.hidden = true;
    errorBox.textContent = fogstep.error;
    errorBox.hidden = false;
  }

  globalThis.fogstepPage = {
    running(report) {
      fogstep.report = report;
      fogstep.state = "running";
    },
    frame(frames) {
      fogstep.frames = frames;
      if (fogstep.firstFrameMs === null) {
        fogstep.firstFrameMs = performance.now();
        performance.mark("fogstep-first-frame");
        loading.hidden = true;
      }
    },
    finished(quitByPlayer) {
      if (fogstep.state !== "failed") fogstep.state = "finished";
      loading.hidden = true;
      ended.hidden = !quitByPlayer;
    },
    summary(text) {
      fogstep.summary = text;
    },
    failed: fail,
  };

  window.Module = {
    arguments: [location.search],
    canvas: document.getElementById("game"),
    print: (text) => console.log(text),
    printErr: (text) => {
      printed.push(text);
      console.error(text);
    },
    onAbort: (what) => fail("the game stopped: " + what),
  };

  // A press held on the canvas opens no menu, and two fingers never zoom the page.
  document.addEventListener("contextmenu", (event) => event.preventDefault());
  for (const type of ["gesturestart", "gesturechange", "dblclick"]) {
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }
  window.addEventListener("error", (event) => {
    if (event.target && event.target.tagName === "SCRIPT") fail("the game's loader did not load");
  }, true);
})();
