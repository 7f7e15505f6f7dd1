#!/usr/bin/env python3
"""A session played in a window with a real mouse replays headless to the same final state, byte for byte.

Usage: replay_window.py PARAPET SCRIPT

The gestures come from SCRIPT (level 1 won with a drag, a tap and a swipe): it runs headless once with
--record, and its record gives each finger's path in canvas pixels and its frames. Then the game runs in a
window on a virtual display (Xvfb, as large as the window), on real time, while the X test extension moves
and presses the mouse along those paths; the window's run is recorded, ended by SIGTERM as a closed window
would be, and replayed headless. The replay must exit 0, print the window's final state and show the level
won. Then a first start from the logo, left alone in the window for a while, replays to its state too
(the loading screen waits on real time), made shorter half-way. Skipped (exit 77) where Xvfb or libXtst is missing.
"""
import ctypes
import ctypes.util
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 540, 960
SCALE = WIDTH / 1080  # canvas pixels to window points at 540x960


def gestures(record):
    """Each finger's path from down to up: [(frame, x, y), ...] in window points."""
    out, current = [], None
    for e in record["events"]:
        kind = e[1]
        if kind not in ("down", "move", "up"):
            continue
        point = (e[0], round(e[2] * SCALE), round(e[3] * SCALE))
        if kind == "down":
            current = [point]
        elif current is not None:
            current.append(point)
            if kind == "up":
                out.append(current)
                current = None
    return out


class Mouse:
    def __init__(self, display):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11 = x11
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)

    def resize_windows(self, width, height):
        """Every top window to the size (there is no window manager: the game's is the only one)."""
        x11 = self.x11
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        x11.XResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_uint]
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        x11.XQueryTree(self.dpy, x11.XDefaultRootWindow(self.dpy), ctypes.byref(root), ctypes.byref(parent),
                       ctypes.byref(children), ctypes.byref(n))
        for i in range(n.value):
            x11.XResizeWindow(self.dpy, children[i], width, height)
        x11.XFlush(self.dpy)
        return n.value

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.x11.XFlush(self.dpy)

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1 if down else 0, 0)
        self.x11.XFlush(self.dpy)


def start_display(work):
    """Xvfb on the first free display number, once its socket is there."""
    for n in range(90, 190):
        if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "xvfb.log"), "w"))
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return xvfb, f":{n}"
            if xvfb.poll() is not None:
                break
            time.sleep(0.1)
        xvfb.kill()
        xvfb.wait()
    raise RuntimeError("no virtual display started")


def main():
    binary, script = sys.argv[1], sys.argv[2]
    if not shutil.which("Xvfb") or not (ctypes.util.find_library("Xtst") or os.path.exists(
            "/usr/lib/x86_64-linux-gnu/libXtst.so.6")):
        print("skipped: no Xvfb or libXtst")
        return 77
    work = tempfile.mkdtemp(prefix="parapet-replay-window-")
    xvfb = game = None
    try:
        # The gestures, from the scripted session's own record.
        scripted = os.path.join(work, "scripted.rec")
        subprocess.run([binary, "--headless", "--virtual-time", "--seed", "7", "--scene", "Game", "--window",
                        f"{WIDTH}x{HEIGHT}", "--data-dir", os.path.join(work, "d0"), "--script", script,
                        "--record", scripted], capture_output=True, timeout=300, check=True)
        paths = gestures(json.load(open(scripted)))
        assert len(paths) == 3, paths

        xvfb, display = start_display(work)
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        # Under the sanitizers: the window's system libraries (D-Bus, the GL driver SDL loads and unloads)
        # keep a few allocations to the end; the headless replay still checks for leaks.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        env.pop("SDL_VIDEODRIVER", None)
        window_rec = os.path.join(work, "window.rec")
        log = open(os.path.join(work, "window.log"), "w")
        game = subprocess.Popen([binary, "--scene", "Game", "--window", f"{WIDTH}x{HEIGHT}", "--data-dir",
                                 os.path.join(work, "d1"), "--record", window_rec], env=env, stdout=log,
                                stderr=subprocess.STDOUT)
        mouse = Mouse(display)
        # The level's moments count from when its art is ready, however long the start took.
        deadline = time.monotonic() + 120
        while "[CameraMain] art prepared" not in open(log.name).read():
            assert time.monotonic() < deadline and game.poll() is None, "the window's level never opened"
            time.sleep(0.05)
        start = time.monotonic()
        # Each gesture at its scripted moment of play, later rather than sooner: a slow start or a slow
        # frame in the window must not find the hero still walking.
        delay = 3.0
        for path in paths:
            first = path[0][0]
            wait = start + first / 60 + delay - time.monotonic()
            if wait > 0:
                time.sleep(wait)
            t0 = time.monotonic()
            for i, (frame, x, y) in enumerate(path):
                time.sleep(max(0.0, t0 + (frame - first) / 60 - time.monotonic()))
                mouse.move(x, y)
                if i == 0:
                    time.sleep(1 / 30)
                    mouse.button(True)
            time.sleep(1 / 30)
            mouse.button(False)
            delay += 2.0
        time.sleep(4)
        game.send_signal(signal.SIGTERM)
        rc = game.wait(timeout=120)
        log.close()
        assert rc == 0, f"the window's run ended with {rc}: {open(log.name).read()[-2000:]}"
        record = json.load(open(window_rec))
        assert record["window"] == [WIDTH, HEIGHT], record["window"]
        steps = [s for s in record["steps"]]
        assert any(isinstance(s, float) and abs(s - 1 / 60) > 1e-4 for s in steps), "every frame took 1/60 s"
        mice = [e for e in record["events"] if e[1] in ("down", "up") and e[4] == "mouse"]
        assert len(mice) >= 6, f"the mouse's presses were not recorded: {mice}"

        replay = subprocess.run([binary, "--replay", window_rec], capture_output=True, text=True, timeout=300)
        assert replay.returncode == 0, f"replay exited {replay.returncode}: {replay.stderr[-2000:]}"
        final = replay.stdout.strip().splitlines()[-1]
        assert final == record["final"], f"replayed {final}\nrecorded {record['final']}"
        state = json.loads(final)
        assert state["hero"]["status"] == "WIN", f"the window's gestures did not win level 1: {state['hero']}"
        print(f"ok: {len(record['events'])} events over {record['frames']} frames replay to the same state")

        # The first start from the logo on real time: the loading screen's own timer, the consent and the
        # advertisements' timers, the wall clock and the first saves; the replay ends where it did.
        start_rec = os.path.join(work, "start.rec")
        game = subprocess.Popen([binary, "--window", f"{WIDTH}x{HEIGHT}", "--data-dir", os.path.join(work, "d2"),
                                 "--record", start_rec], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(6)
        # Made shorter half-way: the layout that follows replays too.
        assert mouse.resize_windows(WIDTH, 800) > 0, "no window to resize"
        time.sleep(6)
        game.send_signal(signal.SIGTERM)
        assert game.wait(timeout=120) == 0, "the start in a window failed"
        record = json.load(open(start_rec))
        replay = subprocess.run([binary, "--replay", start_rec], capture_output=True, text=True, timeout=300)
        final = replay.stdout.strip().splitlines()[-1] if replay.stdout.strip() else ""
        assert replay.returncode == 0 and final == record["final"], \
            f"the start replays with {replay.returncode}: {replay.stderr[-1500:]}\nreplayed {final}\n" \
            f"recorded {record['final']}"
        assert json.loads(final)["scene"] != "Logo", f"the start never left the logo: {final}"
        resized = [e for e in record["events"] if e[1] == "resize"]
        assert resized and resized[-1][2:] == [WIDTH, 800], f"the resize was not recorded: {resized}"
        print(f"ok: the first start over {record['frames']} frames replays to the same state")
        return 0
    except (AssertionError, subprocess.SubprocessError, RuntimeError, OSError, ValueError) as e:
        print("FAIL:", e)
        return 1
    finally:
        if game and game.poll() is None:
            game.kill()
            game.wait()
        # Asked to end, Xvfb removes its lock and socket; killed, it leaves them and every run takes a
        # display number for good.
        if xvfb and xvfb.poll() is None:
            xvfb.terminate()
            try:
                xvfb.wait(timeout=5)
            except subprocess.TimeoutExpired:
                xvfb.kill()
                xvfb.wait()
        if os.environ.get("KEEP"):
            print("kept", work)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
