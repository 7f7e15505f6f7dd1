// The browser build as a phone app in headless Chromium, at three phone shapes with touch: installable
// (manifest and service worker), small (bytes sent on a first visit), wins level 1 with touches, keeps a
// move made just before a reload, opens every Home screen by name, ignores a cancelled touch and a pinch,
// plays offline with the server stopped, and shows the portrait game with a message in landscape; a
// castle link (?castle=CODE) opens its castle, Share copies such a link, and a malformed one is refused.
// node phone_test.cjs ROOT OUT_DIR   (CHROMIUM names the browser; else chromium on PATH)
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync, spawn } = require("child_process");
const puppeteer = require("puppeteer-core");

const [root, outDir] = process.argv.slice(2);
const PHONES = [
  { name: "360x640", width: 360, height: 640, deviceScaleFactor: 3 },
  // A notch and a home bar: the game keeps clear of both.
  { name: "390x844", width: 390, height: 844, deviceScaleFactor: 3, safe: { top: 47, bottom: 34, left: 0, right: 0 } },
  { name: "412x915", width: 412, height: 915, deviceScaleFactor: 2.625 },
];
const LOADS = 5;
const BUDGET_BYTES = 3.5 * 1024 * 1024;
const UA = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36";
// Level 1's winning line, as the desktop session plays it: a drag, a tap and a swipe.
const MOVES = ["drag-hero 1 1", "tap-room 1 0", "swipe right"];
// Home buttons that leave Home rather than open a screen over it.
const NOT_SCREENS = new Set(["Play", "btn_Play", "LinkGame", "btn_LinkGame"]);

let failures = 0;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch (e) {}
  }
  throw new Error("no chromium on PATH: set CHROMIUM");
}

function check(ok, what) {
  console.log(`web test: ${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
  return ok;
}

async function until(what, fn, seconds) {
  const end = Date.now() + seconds * 1000;
  let last;
  for (;;) {
    try {
      const v = await fn();
      if (v) return v;
    } catch (e) {
      last = e;
    }
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}${last ? " (" + last.message + ")" : ""}`);
    await sleep(100);
  }
}

// The site's server, which the test stops and starts again on the same port (the offline check).
class Server {
  constructor() {
    this.log = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "parapet-serve-")), "access.log");
    this.port = 0;
  }
  async start() {
    const args = [path.join(root, "scripts/web/serve"), "--port", String(this.port), "--quiet", "--log", this.log];
    this.proc = spawn("python3", args, { stdio: ["ignore", "pipe", "inherit"] });
    const line = await new Promise((resolve, reject) => {
      let text = "";
      this.proc.stdout.on("data", (d) => {
        text += d;
        if (text.includes("\n")) resolve(text);
      });
      this.proc.on("exit", () => reject(new Error("the server did not start")));
    });
    this.port = Number(/127\.0\.0\.1:(\d+)/.exec(line)[1]);
    this.url = `http://127.0.0.1:${this.port}/`;
  }
  async stop() {
    if (!this.proc) return;
    const p = this.proc;
    this.proc = null;
    await new Promise((r) => { p.once("exit", r); p.kill(); });
  }
  // Bytes of the bodies sent since the mark, and the responses by coding.
  mark() { return fs.existsSync(this.log) ? fs.statSync(this.log).size : 0; }
  since(mark) {
    const text = fs.existsSync(this.log) ? fs.readFileSync(this.log, "utf8").slice(mark) : "";
    let bytes = 0;
    const codings = {}, plain = [];
    for (const line of text.split("\n").filter(Boolean)) {
      const [status, coding, , n] = line.split(" ");
      bytes += Number(n);
      codings[coding] = (codings[coding] || 0) + 1;
      if (coding === "identity") plain.push(line.split(" ")[2]);
      if (status !== "200" && status !== "304") codings["status " + status] = 1;
    }
    return { bytes, codings, plain };
  }
}

// A phone-shaped page in its own browser context: its own cache, storage and service worker.
// The browser's own context (fresh at start) for the installability check, which refuses incognito ones.
async function openPhone(browser, phone, landscape, ownContext) {
  const context = ownContext ? browser.defaultBrowserContext() : await browser.createBrowserContext();
  const page = await context.newPage();
  const log = [];
  page.on("console", (m) => log.push(m.text()));
  page.on("pageerror", (e) => log.push("page error: " + (e.stack || e.message)));
  const cdp = await page.createCDPSession();
  await setShape(page, cdp, phone, landscape);
  return { context, page, cdp, log, close: () => (ownContext ? page.close() : context.close()) };
}

async function setShape(page, cdp, phone, landscape) {
  const w = landscape ? phone.height : phone.width, h = landscape ? phone.width : phone.height;
  await page.emulate({
    viewport: { width: w, height: h, deviceScaleFactor: phone.deviceScaleFactor, isMobile: true, hasTouch: true, isLandscape: !!landscape },
    userAgent: UA,
  });
  phone.insets = { top: 0, bottom: 0, left: 0, right: 0 };
  if (phone.safe) {
    const s = landscape ? { top: 0, bottom: 21, left: phone.safe.top, right: phone.safe.top } : phone.safe;
    phone.insets = s;
    try {
      await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: s });
    } catch (e) {
      phone.noSafeOverride = true;
    }
  }
}

const firstFrame = (page) => until("the first frame", () => page.evaluate(() => window.parapet && window.parapet.firstFrameMs), 60);
const state = (page) => page.evaluate(() => window.parapet.state());
const run = (page, text, record) => page.evaluate((t, r) => window.parapet.run(t, r), text, record);
const frames = async (page) => (await state(page)).frames.join(",");

// Plays recorded fingers (page CSS pixels) as real touches: down, the moves in between, up.
async function touch(cdp, fingers) {
  const point = (f) => [{ x: f.at[0], y: f.at[1], id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  for (const f of fingers) {
    const type = f.type === "down" ? "touchStart" : f.type === "up" ? "touchEnd" : "touchMove";
    await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : point(f) });
    await sleep(16);
  }
}

async function press(p, name) {
  const r = await run(p.page, `press ${name}`, true);
  if (r.exit !== 0 || r.fingers.length < 2) throw new Error(`press ${name}: no button (${r.output.trim().slice(-300)})`);
  await touch(p.cdp, r.fingers);
}

async function playing(page, seconds) {
  return until("a level ready for a move", async () => {
    const s = await state(page);
    return s.scene === "Game" && s.hero && s.hero.status === "IDLE" ? s : null;
  }, seconds || 60);
}

async function shot(page, name) {
  const file = path.join(outDir, name);
  await page.screenshot({ path: file });
  console.log(`web test: screenshot ${file}`);
}

// ---------------------------------------------------------------- castle links

// A 4x4 castle won in 3 moves, as the workshop shares it.
const CASTLE = "AQQEAAEAAQABAAEAAQABAAEAAQABAAEAAQFkCgEAAQEBFAEBZAoBAAEAxv7uQw";
// Links whose code the game refuses, with the reason it gives: the address is anyone's text.
const BAD_LINKS = [
  ["a damaged code", "AQICAAEBZAoBAAEBARQBAMvJBuA", "the code is damaged (its checksum does not match)"],
  ["a script and a shell line", encodeURIComponent(`AQ<script>alert(1)</script>"'; rm -rf / #`), "the code holds characters a castle code never has"],
  ["a code far too long", "A".repeat(20000), "the code is too long to be a castle"],
  ["an empty code", "", "the code is empty"],
  ["an option for a code", "--data-dir", "the code is cut short"],
];

// The saves of a player past the first levels, as the page's journal of recent saves holds them: the
// game starts on Home, which opens a castle link's list.
const RETURNING = { "GameData.dat": '{"Level": 3}', "settings.json": '{"timestartgame": 3}' };

// A fresh phone of a returning player opened on the page with this query: its castle list, once the
// game shows it and has proven what it added.
async function castleLink(browser, server, phone, query) {
  const p = await openPhone(browser, phone);
  await p.context.overridePermissions(new URL(server.url).origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await p.page.evaluateOnNewDocument((saves) => {
    if (localStorage.getItem("parapet-journal") || sessionStorage.getItem("parapet-seeded")) return;
    sessionStorage.setItem("parapet-seeded", "1");
    const files = {};
    for (const [name, text] of Object.entries(saves)) files[name] = { mtime: Date.now(), data: btoa(text) };
    localStorage.setItem("parapet-journal", JSON.stringify({ version: 1, at: Date.now(), files }));
  }, RETURNING);
  await p.page.goto(server.url + query, { waitUntil: "load" });
  await firstFrame(p.page);
  // A game that stopped answers no state: the wait gives up rather than hang on it.
  const answer = () => Promise.race([state(p.page), sleep(10000).then(() => { throw new Error("the game does not answer"); })]);
  // The list as it settles: a castle it adds may be proven over a few frames.
  p.list = await until("the castle list", async () => {
    const st = await answer();
    return st.castles && st.frames.includes("CastleFrame") && !st.castles.list.some((c) => c.proving) ? st : null;
  }, 60).catch(async (e) => {
    const st = await answer().catch(() => null);
    console.error(p.log.slice(-30).join("\n"));
    throw new Error(`${e.message}; the game shows ${JSON.stringify(st && { scene: st.scene, frames: st.frames })}`);
  });
  return p;
}

// ?castle=CODE opens the workshop's list with the castle added, as the native --castle does; the
// editor's Share puts the page's link to it on the clipboard, and that link opens it again elsewhere;
// a malformed code is refused with its reason and the game plays on.
async function castleLinks(browser, server, phone) {
  const tag = `${phone.name} castle link`;
  const added = (p, what) => {
    const c = p.list.castles;
    return check(c.notice === "Castle added: SHARED 1" && c.selected === 0 && c.list.length === 1 &&
      c.list[0].size === "4x4" && c.list[0].proven && c.list[0].moves === 3,
      `${tag}: ${what} opens the list with the castle added and proven (${JSON.stringify(c)})`);
  };
  let link = null, p = null;
  try {
    p = await castleLink(browser, server, phone, "?castle=" + CASTLE);
    added(p, "?castle=CODE");
    await sleep(1000);
    await shot(p.page, `${phone.name}-castle-link.png`);
    await press(p, "Edit");
    const ed = await until("the editor", async () => {
      const st = await state(p.page);
      return st.scene === "Workshop" && st.workshop ? st : null;
    }, 30);
    check(ed.workshop.code === CASTLE, `${tag}: the editor holds the linked castle (${ed.workshop.code})`);
    await sleep(700);
    await press(p, "Share");
    const copied = await until("the copied link", () => p.page.evaluate(() => window.parapet.copied), 10);
    const clip = await p.page.evaluate(() => navigator.clipboard.readText()).catch((e) => `unreadable: ${e.message}`);
    const want = server.url + "?castle=" + CASTLE;
    const notice = (await state(p.page)).workshop.notice;
    if (check(copied.text === want && copied.how === "clipboard" && clip === want && /^Link copied/.test(notice),
      `${tag}: Share puts the page's link on the clipboard (${JSON.stringify(copied)}, clipboard "${clip}", "${notice}")`))
      link = copied.text;
  } catch (e) {
    if (p) console.error(p.log.slice(-30).join("\n"));
    check(false, `${tag}: ${e.message}`);
  } finally {
    if (p) await p.close();
  }
  // The shared link, opened on another phone, adds the same castle there.
  if (link) {
    const q = await castleLink(browser, server, phone, link.slice(server.url.length)).catch((e) => check(false, `${tag}: the shared link: ${e.message}`));
    if (q) {
      added(q, "the shared link");
      await q.close();
    }
  }
  for (const [what, code, why] of BAD_LINKS) {
    let p = null;
    try {
      p = await castleLink(browser, server, phone, "?castle=" + code);
      const c = p.list.castles;
      const errors = p.log.filter((l) => /page error|Aborted|RuntimeError/.test(l));
      check(c.list.length === 0 && c.notice === "Code refused: " + why && errors.length === 0,
        `${tag}: ${what} is refused with "${c.notice}"${errors.length ? " (" + errors.join("; ") + ")" : ""}`);
      await sleep(700);
      await p.page.goBack();
      const home = await until("Home after a refused link", async () => (await frames(p.page)) === "HomeFrame", 10).catch(() => false);
      check(!!home, `${tag}: after ${what} the game plays on (Home again)`);
    } catch (e) {
      if (p) console.error(p.log.slice(-30).join("\n"));
      check(false, `${tag}: ${what}: ${e.message}`);
    } finally {
      if (p) await p.close();
    }
  }
}

// ---------------------------------------------------------------- first visits, measured

async function measure(browser, server) {
  const phone = PHONES[1];
  const bytes = [], first = [], screen = [];
  for (let i = 0; i < LOADS; ++i) {
    const p = await openPhone(browser, phone, false, i === 0);
    const mark = server.mark();
    await p.page.goto(server.url, { waitUntil: "load" });
    first.push(await firstFrame(p.page));
    // The offline copy is filled from the browser's cache: it adds nothing on the wire.
    await until("the offline copy", () => p.page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return !!(reg && reg.active && reg.active.state === "activated");
    }), 60);
    await sleep(500);
    const sent = server.since(mark);
    bytes.push(sent.bytes);
    if (i === 0) {
      // PNG files are compressed already: they alone go as they are.
      check(sent.plain.every((p) => /\.png(\?|$)/.test(p)),
        `a first visit is sent compressed (${JSON.stringify(sent.codings)}; as they are: ${sent.plain.join(" ")})`);
      await installable(p);
    }
    // The first screen after the loading screen: level 1, for a new player.
    screen.push(await until("the first screen", async () => {
      const s = await state(p.page);
      return s.scene !== "Logo" ? p.page.evaluate(() => performance.now()) : null;
    }, 60));
    await p.close();
  }
  console.log(`web test: first visit sent ${median(bytes)} bytes (${(median(bytes) / 1048576).toFixed(2)} MB), median of ${LOADS}: ${bytes.join(", ")}`);
  console.log(`web test: first frame ${Math.round(median(first))} ms after navigation, median of ${LOADS}: ${first.map(Math.round).join(", ")}`);
  console.log(`web test: level 1 (a new player's first screen) ${Math.round(median(screen))} ms after navigation, median of ${LOADS}: ${screen.map(Math.round).join(", ")}`);
  check(median(bytes) <= BUDGET_BYTES, `a first visit sends at most ${BUDGET_BYTES} bytes`);
}

async function installable(p) {
  const { page, cdp } = p;
  const m = await cdp.send("Page.getAppManifest");
  const data = JSON.parse(m.data || "{}");
  check(m.errors.length === 0 && !!data.name, `the manifest parses (${m.url}${m.errors.length ? ": " + JSON.stringify(m.errors) : ""})`);
  check(data.display === "standalone" && data.orientation === "portrait" && !!data.theme_color && !!data.background_color,
    "the manifest asks for a standalone portrait app with the game's colours");
  const icons = await page.evaluate(async (list) => {
    const out = [];
    for (const icon of list) {
      const r = await fetch(icon.src);
      const b = await createImageBitmap(await r.blob());
      out.push({ sizes: icon.sizes, purpose: icon.purpose || "any", drawn: `${b.width}x${b.height}` });
    }
    return out;
  }, data.icons || []);
  const has = (size, purpose) => icons.some((i) => i.sizes === size && i.drawn === size && i.purpose.includes(purpose));
  check(has("192x192", "any") && has("512x512", "any") && has("512x512", "maskable"),
    `icons at 192 and 512 px and a maskable one (${icons.map((i) => i.drawn + " " + i.purpose).join(", ")})`);
  let errors = null;
  try {
    errors = (await cdp.send("Page.getInstallabilityErrors")).installabilityErrors;
  } catch (e) {
    console.log("web test: this Chromium has no installability report; the manifest and worker checks stand for it");
  }
  if (errors) check(errors.length === 0, `Chromium reports the page installable (${JSON.stringify(errors.map((e) => e.errorId))})`);
}

// ---------------------------------------------------------------- one phone shape

async function layoutChecks(p, phone, tag) {
  const l = await p.page.evaluate(() => {
    const c = document.getElementById("canvas");
    const r = c.getBoundingClientRect();
    const turn = document.getElementById("turn");
    return { w: c.width, h: c.height, css: [r.width, r.height], rect: [r.left, r.top, r.right, r.bottom], dpr: devicePixelRatio,
             vw: innerWidth, vh: innerHeight, insets: window.parapet.layout.insets,
             turn: !turn.classList.contains("gone") && getComputedStyle(turn).display !== "none",
             turnText: turn.innerText };
  });
  const crispOk = Math.abs(l.w - l.css[0] * l.dpr) < 1.01 && Math.abs(l.h - l.css[1] * l.dpr) < 1.01;
  check(crispOk, `${tag}: the canvas has a pixel for each device pixel (${l.w}x${l.h} for ${l.css.map((v) => v.toFixed(1)).join("x")} at ${l.dpr})`);
  // The insets the phone has, not the page's own reading of them.
  const i = phone.noSafeOverride ? l.insets : phone.insets;
  const inside = l.rect[0] >= i.left - 0.5 && l.rect[1] >= i.top - 0.5 && l.rect[2] <= l.vw - i.right + 0.5 && l.rect[3] <= l.vh - i.bottom + 0.5;
  check(inside, `${tag}: the game keeps clear of the notch and corners (insets ${JSON.stringify(i)}, canvas ${l.rect.map(Math.round)})`);
  const tall = l.vh - i.top - i.bottom;
  check(Math.abs(l.css[1] - tall) < 1.01, `${tag}: the game is as tall as the safe area (${l.css[1].toFixed(1)} of ${tall})`);
  return l;
}

async function phoneRun(browser, server, phone) {
  const tag = phone.name;
  const p = await openPhone(browser, phone);
  const { page, cdp } = p;
  try {
    await page.goto(server.url, { waitUntil: "load" });
    await firstFrame(page);
    const l = await layoutChecks(p, phone, tag);
    if (phone.safe && !phone.noSafeOverride)
      check(l.insets.top === phone.safe.top && l.insets.bottom === phone.safe.bottom, `${tag}: the page reads the notch's insets`);
    await until("the loading screen", async () => (await state(page)).scene === "Logo", 30);
    await sleep(1000);
    await shot(page, `${tag}-1-loading.png`);
    let s = await playing(page);
    await shot(page, `${tag}-2-level.png`);

    // A pinch is no swipe: one finger on the hero spreading right, the other left, moves nobody
    // (the same finger alone would swipe the hero into the next room).
    const before0 = s, before = JSON.stringify(s.hero);
    const swipe = await run(page, "swipe right", true);
    const [hx, hy] = swipe.fingers[0].at;
    const two = (d) => [{ x: hx + d, y: hy, id: 1 }, { x: hx - d, y: hy - 60, id: 2 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [two(0)[0]] });
    await sleep(50);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: two(0) });
    for (let d = 15; d <= 150; d += 15) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: two(d) });
      await sleep(16);
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [two(150)[1]] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await sleep(1500);
    s = await state(page);
    check(s.hero && s.hero.status === "IDLE" && JSON.stringify(s.hero) === before,
      `${tag}: a pinch moves nobody (hero ${JSON.stringify(s.hero && s.hero.room)})`);

    // The first move, and a reload as soon as it has settled: the level resumes after it.
    const first = await run(page, MOVES[0], true);
    await touch(cdp, first.fingers);
    await sleep(300);
    await run(page, "wait-idle", false);
    const moved = await state(page);
    await page.reload({ waitUntil: "load" });
    await firstFrame(page);
    s = await playing(page, 90);
    const same = (a) => JSON.stringify([a.hero.room, a.hero.power, a.hero.bag, a.rooms]);
    check(same(s) === same(moved) && same(s) !== same(before0),
      `${tag}: a move made just before a reload is kept (hero in ${JSON.stringify(s.hero.room)} with power ${s.hero.power})`);
    for (const move of MOVES.slice(1)) {
      const r = await run(page, move, true);
      if (r.exit !== 0 || r.fingers.length < 2) throw new Error(`${move}: no gesture (${JSON.stringify(r).slice(0, 300)})`);
      await touch(cdp, r.fingers);
      await sleep(300);
      await run(page, "wait-idle", false);
    }
    const won = await until("the win", async () => {
      const st = await state(page);
      return st.hero && st.hero.status === "WIN" ? st : null;
    }, 20);
    check(won.level === 1, `${tag}: level 1 won with touches (level counter ${won.level})`);
    await sleep(8000);
    await shot(page, `${tag}-3-victory.png`);

    // Home after a new start (from the offline copy; timed at the measured shape): every screen of it
    // opens by name and closes with the back gesture.
    const homes = [];
    for (let i = 0; i < (phone === PHONES[1] && !process.env.WEB_TEST_SKIP_MEASURE ? LOADS : 1); ++i) {
      await page.reload({ waitUntil: "load" });
      await firstFrame(page);
      s = await until("Home", async () => {
        const st = await state(page);
        return st.frames.join(",") === "HomeFrame" ? st : null;
      }, 60);
      homes.push(await page.evaluate(() => performance.now()));
    }
    console.log(`web test: ${tag}: Home ${Math.round(median(homes))} ms after navigation on a later start` +
      (homes.length > 1 ? `, median of ${homes.length}: ${homes.map(Math.round).join(", ")}` : ""));
    await sleep(1000);
    await shot(page, `${tag}-4-home.png`);
    // No web ad network: no banner and no app-open advertisement in the browser.
    check(!s.ads.banner && !s.ads.appOpen, `${tag}: Home shows no banner or app-open advertisement (${JSON.stringify(s.ads)})`);
    const names = (s.buttons.HomeFrame || []).filter((n) => !NOT_SCREENS.has(n));
    const opened = [];
    const topFrame = (name) => until(`a screen for ${name}`, async () => {
      const f = (await state(page)).frames;
      return f.length > 1 ? f[f.length - 1] : null;
    }, 5).catch(() => null);
    for (const name of names) {
      // Home takes taps again once the screen before has finished closing.
      await sleep(700);
      await press(p, name);
      let top = await topFrame(name);
      if (!top) {
        const st = await state(page);
        console.log(`web test: ${name} opened nothing at the first tap (frames ${st.frames}, ads ${JSON.stringify(st.ads)}); once more`);
        await shot(page, `${tag}-missed-${name}.png`);
        await press(p, name);
        top = await topFrame(name);
      }
      opened.push(`${name}->${top || "nothing"}`);
      if (top) {
        if (name === names[0]) await shot(page, `${tag}-5-${top}.png`);
        await page.goBack();
        await until(`Home again after ${top}`, async () => (await frames(page)) === "HomeFrame", 10);
      }
    }
    check(names.length > 0 && opened.every((o) => !o.endsWith("->nothing")), `${tag}: every Home screen opens by name (${opened.join(", ")})`);

    // A finger held on Shop and taken back by the browser is no tap.
    const shop = names.find((n) => /Shop$/.test(n) && !/AD/i.test(n)) || names[0];
    const held = await run(page, `press ${shop}`, true);
    const at = held.fingers[0].at;
    await page.evaluate(() => {
      window.__cancels = 0;
      addEventListener("touchcancel", () => window.__cancels++, { capture: true });
    });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at[0], y: at[1], id: 1 }] });
    await sleep(300);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchCancel", touchPoints: [] });
    await sleep(800);
    const cancels = await page.evaluate(() => window.__cancels);
    check(cancels === 1 && (await frames(page)) === "HomeFrame", `${tag}: a cancelled touch on ${shop} opens nothing (${cancels} touchcancel)`);

    // Offline: the server stops, the page loads again from its offline copy and plays.
    await server.stop();
    await page.reload({ waitUntil: "load" });
    await firstFrame(page);
    s = await until("Home offline", async () => {
      const st = await state(page);
      return st.frames.join(",") === "HomeFrame" ? st : null;
    }, 60);
    // As on Home above, a tap while the screen is still opening can go unanswered: once more then.
    await sleep(700);
    await press(p, "Play");
    s = await playing(page, 20).catch(async () => {
      console.log(`web test: Play started nothing at the first tap offline; once more`);
      await press(p, "Play");
      return playing(page);
    });
    check(s.level === 1, `${tag}: with the server stopped a reload plays (level ${s.level + 1}, the saves kept)`);
    await shot(page, `${tag}-6-offline.png`);
    await server.start();
    // A hint on level 2 (level 1's tutorial hides the buttons) in the browser build, which has no threads:
    // the answer comes within the press's frame. As with Play, a first tap can go unanswered: once more then.
    const askHint = async () => {
      await press(p, "HINT");
      return until("a hint", async () => {
        const st = await state(page);
        return st.hint && st.hint.outcome ? st : null;
      }, 10);
    };
    const hinted = await askHint().catch(async () => {
      console.log(`web test: HINT showed nothing at the first tap; once more`);
      return askHint();
    });
    check(hinted.hint.outcome === "move" && hinted.hint.shown,
      `${tag}: HINT shows the first move with the hand (${JSON.stringify(hinted.hint)})`);

    // Landscape: the portrait game in the middle and a message to turn the phone; upright again after.
    await setShape(page, cdp, phone, true);
    await sleep(800);
    const land = await layoutChecks(p, phone, `${tag} landscape`);
    check(land.turn && /turn/i.test(land.turnText) && land.css[0] < land.css[1] &&
      Math.abs((land.rect[0] + land.rect[2]) / 2 - land.vw / 2) < 30,
      `${tag}: landscape shows the portrait game centred with "${land.turnText.split("\n")[0]}"`);
    await shot(page, `${tag}-7-landscape.png`);
    await setShape(page, cdp, phone, false);
    await sleep(800);
    const back = await layoutChecks(p, phone, `${tag} upright again`);
    const b = await state(page);
    check(!back.turn && b.scene === "Game", `${tag}: upright again the game fills the screen and plays on`);
    await shot(page, `${tag}-8-upright.png`);
  } catch (e) {
    console.error(p.log.slice(-30).join("\n"));
    check(false, `${tag}: ${e.message}`);
  } finally {
    await p.close();
  }
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "parapet-web-"));
  const args = ["--headless=new", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--no-first-run", "--disable-quic", "--enable-unsafe-swiftshader",
    "--autoplay-policy=user-gesture-required", `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const server = new Server();
  await server.start();
  const browser = await puppeteer.launch({ executablePath: findChromium(), args, headless: true });
  try {
    if (!process.env.WEB_TEST_SKIP_MEASURE) await measure(browser, server);
    // WEB_TEST_PHONES=360x640,... runs only those shapes.
    const only = (process.env.WEB_TEST_PHONES || "").split(",").filter(Boolean);
    const phones = PHONES.filter((phone) => !only.length || only.includes(phone.name));
    for (const phone of phones) await phoneRun(browser, server, phone);
    await castleLinks(browser, server, phones[0]);
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(
  () => {
    console.log(failures ? `web test: ${failures} checks failed` : "web test: every check passed");
    process.exit(failures ? 1 : 0);
  },
  (e) => {
    console.error("web test: " + (e.stack || e.message));
    process.exit(1);
  });
