// The page around the game: a portrait canvas at any viewport, saves kept in the browser's storage,
// sound unlocked by the first touch, pause on a hidden tab, the back gesture as the back key, and
// `parapet`, the scripted-session calls that tests use.
"use strict";
(function () {
  const canvas = document.getElementById("canvas");
  const DATA = "/data";

  // Portrait: the whole viewport on a phone, a phone-shaped column on a wide screen.
  function fit() {
    const vw = window.innerWidth, vh = window.innerHeight;
    const w = Math.min(vw, Math.round(vh * 0.6));
    canvas.style.width = w + "px";
    canvas.style.height = vh + "px";
    return [w, vh];
  }
  const size = fit();
  window.addEventListener("resize", fit);

  let persisting = false, again = false, timer = 0;
  function persistNow() {
    if (persisting) { again = true; return; }
    persisting = true;
    FS.syncfs(false, function (err) {
      persisting = false;
      if (err) console.error("[Web] saving to the browser's storage failed: " + err);
      if (again) { again = false; persistNow(); }
    });
  }

  const parapet = {
    firstFrameMs: null,
    ready: false,
    // Runs a scripted session (one command a line); with record, resolves with the fingers it would
    // have put down (CSS pixels) instead of touching the game.
    run: function (text, record) {
      const started = Module.ccall("parapet_web_run", "number", ["string", "number"], [text, record ? 1 : 0]);
      if (started !== 0) return Promise.reject(new Error(started === 1 ? "a session is running" : "a line does not parse"));
      return new Promise(function (resolve) {
        (function poll() {
          const r = Module.UTF8ToString(Module._parapet_web_result());
          if (r) resolve(JSON.parse(r)); else setTimeout(poll, 16);
        })();
      });
    },
    state: function () {
      return parapet.run("state").then(function (r) {
        const lines = r.output.trim().split("\n");
        return JSON.parse(lines[lines.length - 1]);
      });
    },
  };
  window.parapet = parapet;

  function unlockAudio() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === "suspended") ctx.resume();
  }
  for (const type of ["touchend", "pointerup", "keydown"])
    window.addEventListener(type, unlockAudio, { capture: true, passive: true });

  document.addEventListener("visibilitychange", function () {
    if (!parapet.ready) return;
    const hidden = document.visibilityState === "hidden";
    Module._parapet_web_pause(hidden ? 1 : 0);
    if (hidden) persistNow();
  });
  window.addEventListener("pagehide", function () { if (parapet.ready) persistNow(); });

  // The back gesture: one history entry stays ahead of the game, each back becomes the back key.
  history.pushState({ parapet: true }, "");
  window.addEventListener("popstate", function () {
    history.pushState({ parapet: true }, "");
    if (parapet.ready) Module._parapet_web_back();
  });

  window.Module = {
    canvas: canvas,
    arguments: ["--data-dir", DATA, "--window", size[0] + "x" + size[1]],
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    preRun: [function () {
      FS.mkdir(DATA);
      FS.mount(IDBFS, {}, DATA);
      Module.addRunDependency("parapet-data");
      FS.syncfs(true, function (err) {
        if (err) console.error("[Web] the browser's storage could not be read: " + err);
        Module.removeRunDependency("parapet-data");
      });
    }],
    onRuntimeInitialized: function () { parapet.ready = true; },
    parapetFirstFrame: function () {
      parapet.firstFrameMs = performance.now();
      document.getElementById("boot").classList.add("gone");
    },
    parapetQuit: function () {
      const boot = document.getElementById("boot");
      boot.textContent = "Tap to play again";
      boot.classList.remove("gone");
      boot.addEventListener("click", function () { location.reload(); }, { once: true });
    },
    parapetPersist: function (now) {
      clearTimeout(timer);
      if (now) persistNow(); else timer = setTimeout(persistNow, 250);
    },
  };
})();
