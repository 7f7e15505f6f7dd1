// The browser build on a phone-shaped headless Chromium: loads the page, waits out the loading screen,
// wins level 1 with real touch drags and taps, and saves screenshots along the way.
// node play_level_one.cjs URL OUT_DIR   (CHROMIUM names the browser; else chromium on PATH)
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const puppeteer = require("puppeteer-core");

const [url, outDir] = process.argv.slice(2);
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Level 1's winning line, as the desktop session plays it: a drag, a tap and a swipe.
const MOVES = ["drag-hero 1 1", "tap-room 1 0", "swipe right"];

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch (e) {}
  }
  throw new Error("no chromium on PATH: set CHROMIUM");
}

function fail(why) {
  throw new Error(why);
}

async function until(what, fn, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) fail(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Plays recorded fingers (CSS pixels) as real touches: down, the moves in between, up.
async function touch(cdp, fingers) {
  const point = (f) => [{ x: f.at[0], y: f.at[1], id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  for (const f of fingers) {
    const type = f.type === "down" ? "touchStart" : f.type === "up" ? "touchEnd" : "touchMove";
    await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : point(f) });
    await new Promise((r) => setTimeout(r, 16));
  }
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "parapet-web-"));
  const args = ["--headless=new", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--no-first-run", "--disable-quic", "--enable-unsafe-swiftshader",
    "--autoplay-policy=user-gesture-required", `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: findChromium(), args, headless: true });
  const log = [];
  try {
    const page = await browser.newPage();
    page.on("console", (m) => log.push(m.text()));
    page.on("pageerror", (e) => log.push("page error: " + (e.stack || e.message)));
    await page.emulate({
      viewport: PHONE,
      userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36",
    });
    const cdp = await page.createCDPSession();
    await page.goto(url, { waitUntil: "load" });
    const first = await until("the first frame", () => page.evaluate(() => window.parapet && window.parapet.firstFrameMs), 60);
    console.log(`web test: first frame ${Math.round(first)} ms after the page started loading`);
    const state = () => page.evaluate(() => window.parapet.state());
    const run = (text, record) => page.evaluate((t, r) => window.parapet.run(t, r), text, record);
    const shot = async (name) => {
      await page.screenshot({ path: path.join(outDir, name) });
      console.log(`web test: screenshot ${path.join(outDir, name)}`);
    };

    await until("the loading screen", async () => (await state()).scene === "Logo", 30);
    await new Promise((r) => setTimeout(r, 1500));
    await shot("1-loading.png");
    await until("level 1", async () => {
      const s = await state();
      return s.scene === "Game" && s.hero && s.hero.status === "IDLE";
    }, 60);
    await shot("2-level.png");

    for (const [i, move] of MOVES.entries()) {
      const r = await run(move, true);
      if (r.exit !== 0 || r.fingers.length < 2) fail(`${move}: no gesture (${JSON.stringify(r)})`);
      await touch(cdp, r.fingers);
      await new Promise((res) => setTimeout(res, 300));  // the move starts on the next frames
      await run("wait-idle", false);
      await shot(`${3 + i}-move-${i + 1}.png`);
    }
    const won = await until("the win", async () => {
      const s = await state();
      return s.hero && s.hero.status === "WIN" ? s : null;
    }, 15);
    console.log(`web test: level 1 won (power ${won.hero.power}, level counter ${won.level})`);
    if (won.level !== 1) fail(`the level counter is ${won.level} after the win, expected 1`);
    // The interstitial after a win closes on its own; then the victory screen shows.
    await new Promise((r) => setTimeout(r, 8000));
    await shot("6-victory.png");

    // The save went to the browser's storage: a new load of the page goes on from level 2.
    await page.reload({ waitUntil: "load" });
    await until("the first frame after the reload", () => page.evaluate(() => window.parapet && window.parapet.firstFrameMs), 60);
    // A second start passes the loading screen to Home.
    const again = await until("the first screen after the reload", async () => {
      const s = await state();
      return s.scene !== "Logo" ? s : null;
    }, 60);
    await new Promise((r) => setTimeout(r, 1500));
    fs.writeFileSync(path.join(outDir, "state-after-reload.json"), JSON.stringify(again, null, 1));
    await shot("7-after-reload.png");
    if (again.level !== 1) fail(`the level counter is ${again.level} after a reload, expected 1 (the save was lost)`);
    console.log("web test: the win was kept in the browser's storage across a reload");

    // The browser's back gesture is the back key: on Home it asks before quitting, again closes that.
    const frames = async () => (await state()).frames.join(",");
    await page.goBack();
    await until("the quit question after a back gesture", async () => (await frames()) === "HomeFrame,ConfirmFrame", 10);
    await shot("8-back-gesture.png");
    await page.goBack();
    await until("Home again after a second back gesture", async () => (await frames()) === "HomeFrame", 10);
    console.log("web test: the back gesture asked before quitting and closed the question");

    // A mouse click works as a tap: Play opens level 2.
    const play = await run("press Play", true);
    const at = play.fingers.length ? play.fingers[0].at : null;
    if (play.exit !== 0 || !at) fail(`press Play: no gesture (${JSON.stringify(play)})`);
    await page.mouse.click(at[0], at[1]);
    await until("level 2 after a mouse click on Play", async () => {
      const st = await state();
      return st.scene === "Game" && st.hero && st.hero.status === "IDLE";
    }, 60);
    await shot("9-level-2.png");
    console.log("web test: a mouse click on Play opened level 2");
  } catch (e) {
    console.error(log.slice(-40).join("\n"));
    throw e;
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(
  () => console.log("1 passed, 0 failed"),
  (e) => {
    console.error("web test: " + e.message);
    console.log("0 passed, 1 failed");
    process.exit(1);
  });
