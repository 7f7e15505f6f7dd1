// The page around the game: a portrait canvas inside the screen's safe area, saves kept in the
// browser's storage, sound unlocked by the first touch, pause on a hidden tab, the back gesture as the
// back key, the offline copy of the app (sw.js), and `parapet`, the scripted-session calls tests use.
"use strict";
(function () {
  const VERSION = "@VERSION@";
  const canvas = document.getElementById("canvas");
  const turn = document.getElementById("turn");
  const DATA = "/data";
  // Saves written since the browser's storage last took them, kept synchronously in localStorage so
  // that a page closed or reloaded right after a move still has them at the next start.
  const JOURNAL = "parapet-journal";
  const JOURNAL_MAX_FILE = 256 * 1024;
  const coarse = window.matchMedia("(pointer: coarse)").matches;

  // ---------------------------------------------------------------- layout

  function insets() {
    const s = getComputedStyle(document.getElementById("safe"));
    const px = (v) => parseFloat(v) || 0;
    return { top: px(s.paddingTop), right: px(s.paddingRight), bottom: px(s.paddingBottom), left: px(s.paddingLeft) };
  }

  // The shape the game was last seen upright in: a landscape phone keeps it rather than a squashed one.
  let portraitAspect = 9 / 19.5;
  const layout = { landscape: false, css: [0, 0], rect: null, insets: null };

  // Width and height in CSS pixels that fill whole device pixels (crisp at any pixel ratio).
  function crisp(w, h) {
    const r = window.devicePixelRatio || 1;
    const dw = Math.max(1, Math.floor(w * r)), dh = Math.max(1, Math.floor(h * r));
    return [(dw + 0.25) / r, (dh + 0.25) / r];
  }

  function fit() {
    const vw = window.innerWidth, vh = window.innerHeight;
    const inset = insets();
    const aw = Math.max(1, vw - inset.left - inset.right), ah = Math.max(1, vh - inset.top - inset.bottom);
    const landscape = coarse && aw > ah;
    let w, h;
    if (landscape) {
      h = ah;
      w = Math.min(aw, Math.round(ah * portraitAspect));
    } else {
      // A phone fills its safe area; a wide desktop window gets a phone-shaped column.
      h = ah;
      w = Math.min(aw, Math.round(ah * 0.6));
      if (coarse && aw <= ah) portraitAspect = w / h;
    }
    [w, h] = crisp(w, h);
    const left = inset.left + (aw - w) / 2, top = inset.top + (ah - h) / 2;
    Object.assign(canvas.style, { width: w + "px", height: h + "px", left: left + "px", top: top + "px" });
    layout.landscape = landscape;
    layout.css = [w, h];
    layout.rect = { left, top, width: w, height: h };
    layout.insets = inset;
    showTurn(landscape, left, left + w, vw);
    return [Math.round(w), Math.round(h)];
  }

  function showTurn(on, from, to, vw) {
    turn.classList.toggle("gone", !on);
    if (!on) return;
    if (!turn.firstChild) {
      for (const side of ["left", "right"]) {
        const d = document.createElement("div");
        d.className = "side " + side;
        d.innerHTML = '<div class="phone"></div><div>Turn your phone upright to play</div>';
        turn.appendChild(d);
      }
    }
    const [l, r] = turn.children;
    Object.assign(l.style, { left: "0px", width: Math.max(0, from - 24) + "px" });
    Object.assign(r.style, { left: to + "px", width: Math.max(0, vw - to - 24) + "px" });
  }

  const size = fit();
  // The insets may change after the resize that goes with them (a rotation, a notch that appears in
  // full screen): the page lays out again and tells the game, which follows window resizes.
  function refit() {
    const before = canvas.style.cssText;
    fit();
    if (canvas.style.cssText !== before) window.dispatchEvent(new Event("resize"));
  }
  window.addEventListener("resize", function (e) {
    if (!e.isTrusted) return;
    fit();
    requestAnimationFrame(refit);
  });
  if (screen.orientation) screen.orientation.addEventListener("change", refit);
  if (window.ResizeObserver) new ResizeObserver(refit).observe(document.getElementById("safe"), { box: "border-box" });

  // ---------------------------------------------------------------- saves

  let persisting = false, again = false, timer = 0, dirty = false;

  function readJournal() {
    try {
      return JSON.parse(localStorage.getItem(JOURNAL) || "null");
    } catch (e) {
      console.error("[Web] the journal of recent saves is unreadable; ignoring it");
      return null;
    }
  }

  function base64(bytes) {
    let s = "";
    for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }

  function unbase64(text) {
    const s = atob(text), out = new Uint8Array(s.length);
    for (let i = 0; i < s.length; ++i) out[i] = s.charCodeAt(i);
    return out;
  }

  // Every small file of the data folder, as it is now, into localStorage: a synchronous write the
  // browser keeps even when the page goes before IndexedDB has finished.
  function journalNow() {
    const files = {};
    try {
      for (const name of FS.readdir(DATA)) {
        const path = DATA + "/" + name;
        const st = FS.stat(path);
        if (!FS.isFile(st.mode) || st.size > JOURNAL_MAX_FILE || name.indexOf(".tmp.") >= 0) continue;
        files[name] = { mtime: st.mtime.getTime(), data: base64(FS.readFile(path)) };
      }
      localStorage.setItem(JOURNAL, JSON.stringify({ version: 1, at: Date.now(), files: files }));
    } catch (e) {
      console.error("[Web] keeping the recent saves failed: " + e);
    }
  }

  // The journal's files go back into the folder where they are newer than what IndexedDB gave.
  function replayJournal() {
    const j = readJournal();
    if (!j || !j.files) return 0;
    let n = 0;
    for (const [name, f] of Object.entries(j.files)) {
      if (name.indexOf("/") >= 0 || typeof f.data !== "string") continue;
      const path = DATA + "/" + name;
      let have = null;
      try { have = FS.stat(path).mtime.getTime(); } catch (e) {}
      if (have !== null && have >= f.mtime) continue;
      try {
        FS.writeFile(path, unbase64(f.data));
        FS.utime(path, f.mtime, f.mtime);
        ++n;
      } catch (e) {
        console.error("[Web] a recent save could not be restored: " + name + ": " + e);
      }
    }
    return n;
  }

  function persistNow() {
    if (persisting) { again = true; return; }
    persisting = true;
    dirty = false;
    FS.syncfs(false, function (err) {
      persisting = false;
      if (err) console.error("[Web] saving to the browser's storage failed: " + err);
      // The journal goes once IndexedDB holds everything it held.
      else if (!dirty && !again) localStorage.removeItem(JOURNAL);
      if (again) { again = false; persistNow(); }
    });
  }

  // The page may go at any moment now: the game saves, the journal takes it at once, IndexedDB follows.
  function leaving() {
    if (!parapet.ready) return;
    Module._parapet_web_pause(1);
    journalNow();
    persistNow();
  }

  // ---------------------------------------------------------------- the test's calls

  const parapet = {
    version: VERSION,
    firstFrameMs: null,
    // When the start's steps ended (ms after navigation): the saves read, the game's code ready.
    marks: {},
    ready: false,
    layout: layout,
    // The last text the game copied and how it reached the clipboard ("clipboard", "copy command",
    // "refused").
    copied: null,
    // Runs a scripted session (one command a line); with record, resolves with the fingers it would
    // have put down (CSS pixels of the page) instead of touching the game.
    run: function (text, record) {
      const started = Module.ccall("parapet_web_run", "number", ["string", "number"], [text, record ? 1 : 0]);
      if (started !== 0) return Promise.reject(new Error(started === 1 ? "a session is running" : "a line does not parse"));
      return new Promise(function (resolve) {
        (function poll() {
          const r = Module.UTF8ToString(Module._parapet_web_result());
          if (r) {
            const out = JSON.parse(r);
            const o = layout.rect || { left: 0, top: 0 };
            for (const f of out.fingers) f.at = [f.at[0] + o.left, f.at[1] + o.top];
            resolve(out);
          } else setTimeout(poll, 16);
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

  // ---------------------------------------------------------------- phone behaviour

  function resumeAudio() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state !== "running" && document.visibilityState === "visible") ctx.resume().catch(function () {});
  }

  let askedFullscreen = false;
  // Full screen and upright, on the first touch of a phone, where the browser allows it.
  function fullscreenOnce() {
    if (askedFullscreen || !coarse) return;
    askedFullscreen = true;
    if (window.matchMedia("(display-mode: standalone), (display-mode: fullscreen)").matches) return lock();
    const el = document.documentElement;
    if (!el.requestFullscreen || document.fullscreenElement) return lock();
    el.requestFullscreen({ navigationUI: "hide" }).then(lock, function () {});
  }
  function lock() {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock("portrait").catch(function () {});
  }

  for (const type of ["touchend", "pointerup", "keydown"]) {
    window.addEventListener(type, function () { resumeAudio(); fullscreenOnce(); }, { capture: true, passive: true });
  }

  // A touch the browser took back (a system gesture, a scroll it started) is no tap: the game drops
  // the fingers before the browser's own end of them arrives.
  // A second finger makes the gesture a pinch: the first finger's gesture is dropped the same way and
  // the game sees none of these fingers until all are lifted (neither a swipe nor a tap).
  let pinching = false;
  function cancelTouches() {
    if (parapet.ready) Module._parapet_web_touch_cancel();
  }
  window.addEventListener("touchcancel", function (e) {
    cancelTouches();
    if (pinching) e.stopPropagation();
    if (e.touches.length === 0) pinching = false;
  }, { capture: true, passive: true });
  for (const type of ["touchstart", "touchmove", "touchend"]) {
    window.addEventListener(type, function (e) {
      if (e.target !== canvas) return;
      if (type === "touchstart" && e.touches.length > 1 && !pinching) {
        pinching = true;
        cancelTouches();
      }
      if (!pinching) return;
      e.stopPropagation();
      e.preventDefault();
      if (e.touches.length === 0) pinching = false;
    }, { capture: true, passive: false });
  }

  document.addEventListener("visibilitychange", function () {
    if (!parapet.ready) return;
    if (document.visibilityState === "hidden") return leaving();
    Module._parapet_web_pause(0);
    resumeAudio();
  });
  window.addEventListener("pagehide", leaving);
  window.addEventListener("pageshow", function (e) {
    // Back from the browser's page cache: the game was paused by pagehide.
    if (e.persisted && parapet.ready) { Module._parapet_web_pause(0); resumeAudio(); }
  });

  // The back gesture: one history entry stays ahead of the game, each back becomes the back key.
  history.pushState({ parapet: true }, "");
  window.addEventListener("popstate", function () {
    history.pushState({ parapet: true }, "");
    if (parapet.ready) Module._parapet_web_back();
  });

  // ---------------------------------------------------------------- offline

  function registerWorker() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      console.warn("[Web] the offline copy could not be set up: " + e);
    });
  }
  let reloading = false;
  if ("serviceWorker" in navigator) {
    const hadController = !!navigator.serviceWorker.controller;
    // A newer build finished installing while an older one ran: it takes over now, before the game
    // has started, and the page loads again from it alone.
    navigator.serviceWorker.getRegistration().then(function (reg) {
      if (reg && reg.waiting && hadController && !parapet.ready) reg.waiting.postMessage("activate");
    });
    navigator.serviceWorker.addEventListener("controllerchange", function () {
      if (!hadController || reloading) return;
      reloading = true;
      if (parapet.ready) leaving();
      location.reload();
    });
  }

  // ---------------------------------------------------------------- the game

  // A shared castle link (?castle=CODE) opens the workshop's list with that castle; the game checks the
  // code and says why it refuses one. What the address holds is anyone's text: the game gets one argument
  // of base64url letters, a letter outside them as "!" (refused for its letters), at most one letter
  // more than a code has (refused as too long), and a blank for none (refused as empty).
  const CASTLE_CODE_MAX = 4096;
  function castleLink() {
    const given = new URLSearchParams(location.search).get("castle");
    if (given === null) return [];
    const code = given.slice(0, CASTLE_CODE_MAX + 1).replace(/[^A-Za-z0-9_-]/g, "!");
    if (code !== given) console.warn("[Web] the castle link's code is not a castle code as it stands; the game says why");
    return ["--castle", code || " "];
  }

  window.Module = {
    canvas: canvas,
    arguments: ["--data-dir", DATA, "--window", size[0] + "x" + size[1]].concat(castleLink()),
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    locateFile: function (path, prefix) { return prefix + path + "?v=" + VERSION; },
    preRun: [function () {
      parapet.marks.preRun = performance.now();
      FS.mkdir(DATA);
      FS.mount(IDBFS, {}, DATA);
      Module.addRunDependency("parapet-data");
      FS.syncfs(true, function (err) {
        if (err) console.error("[Web] the browser's storage could not be read: " + err);
        if (replayJournal() > 0) {
          console.log("[Web] restored the saves made just before the page last closed");
          persistNow();
        }
        parapet.marks.saves = performance.now();
        Module.removeRunDependency("parapet-data");
      });
    }],
    onRuntimeInitialized: function () {
      parapet.marks.runtime = performance.now();
      parapet.ready = true;
    },
    parapetFirstFrame: function () {
      parapet.firstFrameMs = performance.now();
      document.getElementById("boot").classList.add("gone");
      // The offline copy fetches the files this load just brought, from the browser's cache.
      registerWorker();
    },
    parapetQuit: function () {
      const boot = document.getElementById("boot");
      boot.textContent = "Tap to play again";
      boot.classList.remove("gone");
      boot.addEventListener("click", function () { location.reload(); }, { once: true });
    },
    // The game copied a text (a shared castle's link): onto the system clipboard, by the old copy
    // command where the page is not secure enough for the clipboard's own call.
    parapetCopy: function (text) {
      const done = function (how) { parapet.copied = { text: text, how: how }; };
      const command = function () {
        const area = document.createElement("textarea");
        area.value = text;
        area.setAttribute("readonly", "");
        area.style.cssText = "position:fixed;left:-9999px;top:0;opacity:0";
        document.body.appendChild(area);
        area.select();
        let ok = false;
        try { ok = document.execCommand("copy"); } catch (e) {}
        area.remove();
        canvas.focus();
        if (!ok) console.warn("[Web] the browser kept the copied text from the clipboard");
        done(ok ? "copy command" : "refused");
      };
      if (navigator.clipboard && navigator.clipboard.writeText && window.isSecureContext)
        navigator.clipboard.writeText(text).then(function () { done("clipboard"); }, command);
      else command();
    },
    parapetPersist: function (now) {
      dirty = true;
      clearTimeout(timer);
      if (now) { journalNow(); persistNow(); } else timer = setTimeout(persistNow, 250);
    },
  };
})();
