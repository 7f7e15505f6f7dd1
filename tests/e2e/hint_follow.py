#!/usr/bin/env python3
"""Wins levels 1 to 10 from a fresh player by following hints alone: each run of the game presses HINT, reads
the move the hand shows from `state`, and the next run (on the same data folder, so the level resumes where
it stood and the paid hint shows again for nothing) makes that move as a finger would, then asks for the
next hint. The player starts with enough free hints for the whole walk (the free count is not what this
checks); no run presses anything but HINT.

Usage: hint_follow.py PARAPET [--levels N]"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

MAX_RUNS_PER_LEVEL = 40


def states(text):
    return [json.loads(line) for line in text.splitlines() if line.startswith('{"scene"')]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("parapet")
    ap.add_argument("--levels", type=int, default=10)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "GameData.dat"), "w") as f:
            json.dump({"Level": 0, "freeHints": 1000}, f)
        script = os.path.join(folder, "run.txt")
        move = None
        runs = 0
        won = 0
        level_runs = 0
        while won < args.levels:
            # The side row slides in after the opening view; the camera comes to rest after a move.
            lines = ["wait-idle", "wait 1"]
            if move:
                x, y = move["room"]
                lines += ["tap-room %d %d" % (x, y) if move["kind"] == "tap" else "drag-hero %d %d" % (x, y),
                          "wait-idle", "wait 1", "state"]
            lines += ["press HINT", "wait-hint", "state", "quit"]
            with open(script, "w") as f:
                f.write("\n".join(lines) + "\n")
            cmd = [args.parapet, "--headless", "--virtual-time", "--seed", "3", "--scene", "Game", "--data-dir",
                   folder, "--script", script]
            out = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
            runs += 1
            level_runs += 1
            got = states(out.stdout)
            after_move = got[0] if move and got else None
            if after_move and after_move["hero"]["status"] == "WIN":
                won += 1
                print("level %d won by hints in %d moves" % (won, level_runs - 1))
                level_runs = 0
                move = None
                continue
            if out.returncode != 0 or not got:
                print("run %d failed (exit %d):\n%s" % (runs, out.returncode, out.stderr[-2000:]))
                return 1
            hint = got[-1].get("hint", {})
            if after_move and after_move["hero"]["status"] == "DIE":
                print("the hero died following the hint %s" % move)
                return 1
            if not hint.get("shown") or hint.get("outcome") != "move":
                print("level %d: no move shown: %s" % (got[-1]["level"] + 1, hint))
                return 1
            move = hint["move"]
            if level_runs > MAX_RUNS_PER_LEVEL:
                print("level %d not won after %d hints" % (got[-1]["level"] + 1, level_runs))
                return 1
        print("%d levels won by following hints, %d runs" % (won, runs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
