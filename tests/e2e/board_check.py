#!/usr/bin/env python3
"""Plays levels 1 to N with autoplay at each screen shape and checks the board every time the hero is idle.

usage: board_check.py PARAPET LEVELS WxH... [--shots DIR]

Each shape runs on a fresh data folder with `--autoplay LEVELS --check-board`: no room the camera frames
around the hero that holds a character may lie under a HUD element or the banner, and no two power labels
may overlap. With --shots, each level's opening view and first two moves are saved under DIR/WxH/.
"""
import os
import re
import subprocess
import sys
import tempfile


def run_shape(binary, levels, shape, shots):
    with tempfile.TemporaryDirectory(prefix="parapet-board-") as data:
        cmd = [binary, "--headless", "--virtual-time", "--seed", "7", "--data-dir", data, "--window", shape,
               "--autoplay", str(levels), "--check-board"]
        if shots:
            folder = os.path.join(shots, shape)
            os.makedirs(folder, exist_ok=True)
            cmd += ["--shots", folder]
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=1500)
    won = f"{levels} of {levels} levels won" in out.stdout
    problems = [line for line in out.stdout.splitlines() if line.startswith("board check: level")]
    summary = re.search(r"board check: (\d+) problems in (\d+) idle moments", out.stdout)
    ok = won and not problems and summary is not None and int(summary.group(2)) > 0
    print(f"{shape}: {'ok' if ok else 'FAILED'}"
          + (f", {summary.group(2)} idle moments checked" if summary else ", no summary"))
    if not won:
        print("\n".join(l for l in out.stdout.splitlines() if l.startswith(("level ", "autoplay"))))
    for line in problems[:40]:
        print("  " + line)
    return ok


def main(argv):
    shots = None
    if "--shots" in argv:
        i = argv.index("--shots")
        shots = argv[i + 1]
        argv = argv[:i] + argv[i + 2:]
    if len(argv) < 3:
        print(__doc__)
        return 2
    binary, levels, shapes = argv[0], int(argv[1]), argv[2:]
    results = [run_shape(binary, levels, shape, shots) for shape in shapes]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
