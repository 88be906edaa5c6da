// The page around the game's module: it hands the module the query string as its command line,
// keeps window.fogstep up to date (state, frames, first frame and the start-up's parts, the live
// report) and shows a failure in the #error element. The module tells it how the run goes
// through fogstepPage.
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
    // The first frame's time split into the start-up's parts, in milliseconds, and as one line.
    startup: null,
    startupLine: "",
    frames: 0,
    report: () => null,
    // The frame times and their split, when a run with stats or bench ends.
    summary: "",
  };
  window.fogstep = fogstep;

  // Moments of the start-up the page sees itself, in milliseconds after navigation start.
  const moments = { moduleReady: null, gameSetUp: null, rendererReady: null };

  // When the file named ended its download, from the browser's resource timing.
  function downloaded(file) {
    const entries = performance.getEntriesByName(new URL(file, location.href).href);
    return entries.length > 0 ? entries[0].responseEnd : null;
  }

  // Navigation start to the first drawn frame, in parts that follow each other: the page and the
  // module's loader, the module's download (the assets and fonts ride inside it), its compiling
  // past the download (most of it streams beside the download), the game's own start (settings,
  // sounds, the first scene), the renderer's (the WebGL context, its shaders and the font, and
  // the sound device) and the first frame (waiting for the browser's frame, then drawing).
  function startupParts(firstFrame) {
    const ends = [
      ["page and loader", downloaded("fogstep-web.js")],
      ["module download", downloaded("fogstep-web.wasm")],
      ["module compile", moments.moduleReady],
      ["game start", moments.gameSetUp],
      ["renderer start", moments.rendererReady],
      ["first frame", firstFrame],
    ];
    const parts = {};
    let from = 0;
    for (const [name, end] of ends) {
      if (end === null) continue;
      const to = Math.min(Math.max(end, from), firstFrame);
      parts[name] = to - from;
      from = to;
    }
    return parts;
  }

  function noteStartup(firstFrame) {
    const parts = startupParts(firstFrame);
    fogstep.startup = { total: firstFrame, parts };
    fogstep.startupLine = `first frame shown ${firstFrame.toFixed(0)} ms after navigation start (` +
      Object.entries(parts).map(([name, ms]) => `${name} ${ms.toFixed(0)} ms`).join(", ") + ")";
  }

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
    opening() {
      moments.gameSetUp = performance.now();
    },
    running(report) {
      moments.rendererReady = performance.now();
      fogstep.report = report;
      fogstep.state = "running";
    },
    frame(frames) {
      fogstep.frames = frames;
      if (fogstep.firstFrameMs === null) {
        fogstep.firstFrameMs = performance.now();
        performance.mark("fogstep-first-frame");
        noteStartup(fogstep.firstFrameMs);
        loading.hidden = true;
      }
    },
    finished(quitByPlayer) {
      if (fogstep.state !== "failed") fogstep.state = "finished";
      loading.hidden = true;
      ended.hidden = !quitByPlayer;
    },
    summary(text) {
      fogstep.summary = fogstep.startupLine ? text + "\n" + fogstep.startupLine : text;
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
    onRuntimeInitialized: () => {
      moments.moduleReady = performance.now();
    },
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
