#!/usr/bin/env python3
"""Starts the game once for each hostile file in each file's place in the data folder and checks that it
starts (no crash, no hang), logs the problem, keeps the original (aside as .bad when it replaces it, in
place otherwise) and keeps the good parts of a player record."""
import concurrent.futures
import glob
import json
import os
import subprocess
import sys
import tempfile
import time

FILES = ["GameData.dat", "GameLevelSave.dat", "settings.json", "sdk.json", "remote_config.json",
         "remote_config_active.json"]
DEEP = "[" * 1000000 + "]" * 1000000
# Looked for in the log: each reader names the file or the problem.
KINDS = {
    "deep": lambda path: write(path, '{"a":' + DEEP + "}"),
    "fifo": lambda path: os.mkfifo(path),
    "device": lambda path: os.symlink("/dev/zero", path),
    "folder": lambda path: os.mkdir(path),
    "large": lambda path: write(path, '{"a":"' + "x" * (9 << 20) + '"}'),
}
HANG_LIMIT = 60  # seconds; a start takes about one
# From the start (where the services begin logging) to the first level won.
FIRST_LEVEL = ("wait 25\nwait-idle\ndrag-hero 1 1\nwait-idle\ndrag-hero 1 0\nwait-idle\ndrag-hero 2 0\nwait 6\n"
               "state\nquit\n")


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def start(binary, data_dir, frames=150):
    began = time.monotonic()
    out = subprocess.run([binary, "--headless", "--virtual-time", "--draw", "none", "--data-dir", data_dir, "--scene", "Game", "--frames", str(frames)],
                         capture_output=True, text=True, timeout=HANG_LIMIT)
    return out, time.monotonic() - began


def snapshot(path):
    if os.path.islink(path):
        return ("link", os.readlink(path))
    if os.path.isdir(path):
        return ("folder",)
    if not os.path.isfile(path):
        return ("other", os.path.exists(path))
    with open(path, "rb") as f:
        return ("file", f.read())


def one(binary, name, kind):
    with tempfile.TemporaryDirectory() as data_dir:
        path = os.path.join(data_dir, name)
        KINDS[kind](path)
        before = snapshot(path)
        try:
            out, took = start(binary, data_dir)
        except subprocess.TimeoutExpired:
            return f"{name}/{kind}: no start within {HANG_LIMIT} s"
        if out.returncode != 0:
            return f"{name}/{kind}: exit code {out.returncode}\n{out.stderr[-1500:]}"
        log = out.stdout + out.stderr
        # The server's answer is read when a fetch runs, seconds of real time into a run; it is never replaced.
        if name not in log and name != "remote_config.json":
            return f"{name}/{kind}: the log never names the file"
        aside = sorted(glob.glob(path + ".bad*"))
        kept = snapshot(path) == before or any(snapshot(a)[1:] == before[1:] for a in aside)
        if not kept:
            return f"{name}/{kind}: the original is neither in place nor kept aside"
        print(f"ok {name}/{kind} in {took:.1f} s{' (kept as ' + os.path.basename(aside[0]) + ')' if aside else ''}")
        return None


def record_keeps_good_parts(binary):
    with tempfile.TemporaryDirectory() as data_dir:
        path = os.path.join(data_dir, "GameData.dat")
        original = ('{"Level": "7", "Eventory": [{"itemID": 0, "amount": 1}, {"itemID": 1, "amount": -100},'
                    ' {"itemID": 2, "amount": 25}], "SkinID": 18446744073709551616, "RateApp": true,'
                    ' "saveTime": {"firstTime": "9999-01-01 00:00:00", "dayOnline": -5}}')
        write(path, original)
        out, _ = start(binary, data_dir)
        if out.returncode != 0:
            return f"record: exit code {out.returncode}"
        with open(path + ".bad", encoding="utf-8") as f:
            if f.read() != original:
                return "record: the original is not kept as GameData.dat.bad"
        with open(path, encoding="utf-8") as f:
            record = json.load(f)
        amounts = {s["itemID"]: s["amount"] for s in record["Eventory"]}
        if amounts.get(2) != 25 or amounts.get(1) != 0 or record["RateApp"] is not True or record["Level"] != 0:
            return f"record: good parts lost or bad parts kept: {json.dumps(record)[:400]}"
        print("ok GameData.dat with bad fields: good parts kept, original kept aside")
        return None


def screenshot_link_refused(binary):
    with tempfile.TemporaryDirectory() as work:
        target = os.path.join(work, "precious.txt")
        write(target, "keep me")
        link = os.path.join(work, "shot.png")
        os.symlink(target, link)
        script = os.path.join(work, "shot.txt")
        write(script, f"frames 5\nscreenshot {link}\nframes 2\nquit\n")
        data_dir = os.path.join(work, "data")
        os.mkdir(data_dir)
        subprocess.run([binary, "--headless", "--virtual-time", "--data-dir", data_dir, "--script", script],
                       capture_output=True, text=True, timeout=HANG_LIMIT)
        with open(target, encoding="utf-8") as f:
            if f.read() != "keep me":
                return "screenshot: the link's target was overwritten"
        print("ok screenshot through a symbolic link refused")
        return None


def log_files_play(binary):
    """A FIFO or a link in place of an event log neither holds the game up nor is written through: the game
    starts (where the services start and log) and the first level is played and won."""
    failures = []
    for name in ["analytics.log", "attribution.log"]:
        for kind in ["fifo", "link"]:
            with tempfile.TemporaryDirectory() as work:
                data_dir = os.path.join(work, "data")
                os.mkdir(data_dir)
                script = os.path.join(work, "first_level.txt")
                write(script, FIRST_LEVEL)
                path = os.path.join(data_dir, name)
                target = os.path.join(work, "outside.txt")
                write(target, "keep me")
                if kind == "fifo":
                    os.mkfifo(path)
                else:
                    os.symlink(target, path)
                try:
                    out = subprocess.run([binary, "--headless", "--virtual-time", "--data-dir", data_dir,
                                          "--script", script],
                                         capture_output=True, text=True, timeout=HANG_LIMIT)
                except subprocess.TimeoutExpired:
                    failures.append(f"{name}/{kind}: no end within {HANG_LIMIT} s")
                    continue
                with open(target, encoding="utf-8") as f:
                    outside = f.read()
                if out.returncode != 0 or '"VictoryFrame"' not in out.stdout:
                    failures.append(f"{name}/{kind}: the level was not won (exit {out.returncode})")
                elif outside != "keep me":
                    failures.append(f"{name}/{kind}: the link's target was written")
                elif name not in out.stdout + out.stderr:
                    failures.append(f"{name}/{kind}: the log never names the file")
                else:
                    print(f"ok {name}/{kind}: level won, the file refused")
    return "\n".join(failures) if failures else None


def main():
    binary = sys.argv[1]
    jobs = [(name, kind) for name in FILES for kind in KINDS]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        failures = [r for r in pool.map(lambda j: one(binary, *j), jobs) if r]
        failures += [r for r in pool.map(lambda f: f(binary), [record_keeps_good_parts, screenshot_link_refused, log_files_play]) if r]
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
