#!/usr/bin/env python3
"""Runs scripted sessions of the game one after another on one fresh data folder and checks their state
lines against the '# expect {json}' lines of each script (a subset match, in order)."""
import json
import subprocess
import sys
import tempfile


def subset(expected, actual):
    if isinstance(expected, dict):
        return isinstance(actual, dict) and all(k in actual and subset(v, actual[k]) for k, v in expected.items())
    if isinstance(expected, list) and expected and isinstance(expected[0], str) and expected[0] == "contains":
        return isinstance(actual, list) and all(e in actual for e in expected[1:])
    return expected == actual


def run(binary, script, data_dir, extra):
    # '# file NAME CONTENT' lines put a file into the data folder before the run (a save to start from).
    for line in open(script):
        if line.startswith("# file "):
            name, content = line[len("# file "):].split(" ", 1)
            with open(f"{data_dir}/{name}", "w") as f:
                f.write(content)
    expects = [json.loads(line.split("# expect", 1)[1]) for line in open(script) if line.startswith("# expect")]
    cmd = [binary, "--headless", "--virtual-time", "--data-dir", data_dir, "--seed", "7", "--script", script] + extra
    out = subprocess.run(cmd, capture_output=True, text=True, timeout=900)
    states = [json.loads(l) for l in out.stdout.splitlines() if l.startswith('{"scene"')]
    if out.returncode != 0:
        print(f"{script}: exit code {out.returncode}\n{out.stderr[-2000:]}")
        return False
    if len(states) != len(expects):
        print(f"{script}: {len(states)} state lines, {len(expects)} expected")
        for s in states:
            print(json.dumps(s)[:400])
        return False
    for i, (e, s) in enumerate(zip(expects, states)):
        if not subset(e, s):
            print(f"{script}: state {i + 1} does not match\n expected {json.dumps(e)}\n actual   {json.dumps(s)[:1500]}")
            return False
    return True


def main():
    binary, scripts = sys.argv[1], sys.argv[2:]
    extra = []
    if "--" in scripts:
        i = scripts.index("--")
        scripts, extra = scripts[:i], scripts[i + 1:]
    with tempfile.TemporaryDirectory() as data_dir:
        for script in scripts:
            if not run(binary, script, data_dir, extra):
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
