#!/usr/bin/env python3
"""Frames that are not drawn change nothing: the same sessions run once drawing every frame and once drawing
only their screenshots must leave the same pictures (loading, world map, a level, victory, Home).

usage: draw_skip_same.py PARAPET SCRIPT...
"""
import os
import subprocess
import sys
import tempfile

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_session.py")


def shots(binary, scripts, mode, folder):
    out = subprocess.run([sys.executable, CHECKER, binary, "--shots", folder] + scripts + ["--", "--draw", mode],
                         capture_output=True, text=True, timeout=900)
    if out.returncode != 0:
        print(f"--draw {mode}: the sessions failed\n{out.stdout[-3000:]}")
        return None
    return {name: open(os.path.join(folder, name), "rb").read()
            for name in sorted(os.listdir(folder)) if name.endswith(".png")}


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    binary, scripts = argv[0], argv[1:]
    with tempfile.TemporaryDirectory(prefix="parapet-draw-") as work:
        full = shots(binary, scripts, "all", os.path.join(work, "all"))
        skipped = shots(binary, scripts, "shots", os.path.join(work, "shots"))
    if full is None or skipped is None:
        return 1
    if not full or sorted(full) != sorted(skipped):
        print(f"pictures differ in number or name: {sorted(full)} against {sorted(skipped)}")
        return 1
    differing = [name for name in full if full[name] != skipped[name]]
    for name in full:
        print(f"{name}: {'DIFFERS' if name in differing else 'same'}")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
