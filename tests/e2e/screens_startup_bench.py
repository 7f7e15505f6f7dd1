#!/usr/bin/env python3
"""Start-up benchmark of the game binary, headless: from process start to the first presented frame and
to the load-finished event, median of N starts on fresh data folders (goal: 150 ms and 250 ms)."""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def one(binary):
    with tempfile.TemporaryDirectory() as data, tempfile.NamedTemporaryFile("w", suffix=".txt") as script:
        script.write("wait 1\nquit\n")
        script.flush()
        env = dict(os.environ, PARAPET_STARTUP_TIMES="1")
        t0 = time.monotonic_ns()
        out = subprocess.run([binary, "--headless", "--virtual-time", "--data-dir", data, "--script", script.name],
                             capture_output=True, text=True, env=env, timeout=120)
        marks = {}
        for line in (out.stdout + out.stderr).splitlines():
            if "[Startup]" in line:
                parts = line.split()
                marks[parts[-2]] = (int(parts[-1]) - t0) / 1e6
        return marks.get("first_frame"), marks.get("load_final")


def main():
    binary = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    runs = [one(binary) for _ in range(n)]
    first = [r[0] for r in runs if r[0] is not None]
    final = [r[1] for r in runs if r[1] is not None]
    if len(first) != n or len(final) != n:
        print("missing start-up marks", runs)
        return 1
    print(f"starts {n}  first frame median {statistics.median(first):.1f} ms (goal 150)  "
          f"load final median {statistics.median(final):.1f} ms (goal 250)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
