#!/usr/bin/env python3
"""Autoplays levels and kills the game (SIGKILL) at a random moment after a "won" line, then reads the
player record: its level counter never stands below the level that was reported won."""
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time


def counter(data_dir):
    path = os.path.join(data_dir, "GameData.dat")
    with open(path, encoding="utf-8") as f:
        return json.load(f)["Level"]


def one_round(binary, data_dir, rng, best):
    """Plays until the won line chosen for this round, kills soon after, returns the best level won."""
    cmd = [binary, "--headless", "--virtual-time", "--data-dir", data_dir, "--seed", str(rng.randrange(1000)),
           "--autoplay", "2"]
    kill_after = rng.randrange(1, 3)
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    wins = 0
    try:
        for line in proc.stdout:
            if ": won in " not in line:
                continue
            best = max(best, int(line.split()[1].rstrip(":")))
            wins += 1
            if wins == kill_after:
                time.sleep(rng.uniform(0.0, 0.4))
                break
    finally:
        proc.send_signal(signal.SIGKILL)
        proc.wait()
    if wins == 0:
        raise SystemExit("no level was won in this round")
    return best, kill_after


def main():
    binary = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 4
    rng = random.Random(13)
    best = 0
    with tempfile.TemporaryDirectory() as data_dir:
        for r in range(rounds):
            best, kill_after = one_round(binary, data_dir, rng, best)
            level = counter(data_dir)
            print(f"round {r + 1}: killed after win {kill_after}, best level won {best}, counter on disk {level}")
            if level < best:
                print(f"FAIL: the record says {level} after level {best} was won")
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
