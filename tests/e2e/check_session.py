#!/usr/bin/env python3
"""Runs scripted sessions of the game one after another on one fresh data folder and checks each run.

Usage: check_session.py PARAPET [--shots DIR] SCRIPT... [-- FLAG...]

Every run is `PARAPET --headless --virtual-time --seed 7 --data-dir DATA --script SCRIPT`, then the script's
own flags, then the FLAGs after `--` (shared by every script, e.g. `--window 1080x2400`). The game runs in
the screenshot folder (DIR, else a scratch folder), so `screenshot NAME.png` lines land there.

Comment lines of a script tell the checker what to do around its run:
  # flags FLAG...           more flags for this script's run (e.g. `--scene Game`)
  # file NAME TEXT          write TEXT as NAME into the data folder before the run (a save to start from)
  # patch NAME {json}       merge the object's keys into the JSON file NAME of the data folder before the run
  # autoplay N              before the run, `--autoplay N` on the data folder must win all N levels
  # exit N                  the run ends with exit code N (default 0)
  # log TEXT                the run's log (standard error) contains TEXT
  # expect [NAME] {json}    the next state line matches (in order; there are as many state lines as these);
                            NAME keeps that state for references from later lines and later scripts
  # saved NAME {json}       after the run, the data folder's JSON file NAME matches
Every `screenshot PATH` line must leave its picture behind.

Matching: an object matches when each of its keys matches in the actual object (others are ignored); any
other value must be equal, except lists that start with an operator:
  ["contains", X...]      a list with an element matching each X      ["every", X]   each element matches X
  ["at", I, X, ...]       element I (negative from the end) matches X  ["oneof", A...] equal to one of them
  ["between", LO, HI]     a number in [LO, HI]                         ["atleast", N]  a number >= N
  ["prefix", S]           a text starting with S                       ["same", REF]   equal to REF's value
  ["plus", REF, N]        REF's value (0 when absent) plus N
  ["modulo", M, R, TOL]   a number whose (value - R) mod M is below TOL  ["all", X...]    matches each X
A REF is "@NAME/path" (a kept state), "@/path" (the state being checked) or "@./path" (the object being
matched); a path step, a number or an object key written "{REF}" is replaced by REF's value first.
"""
import json
import os
import subprocess
import sys
import tempfile

BASE_FLAGS = ["--headless", "--virtual-time", "--seed", "7"]
TIMEOUT = 900
MISSING = object()


class Mismatch(Exception):
    pass


def steps(path):
    """The steps of a path; a "{REF}" step keeps its own slashes."""
    out, depth, step = [], 0, ""
    for c in path:
        depth += {"{": 1, "}": -1}.get(c, 0)
        if c == "/" and depth == 0:
            out.append(step)
            step = ""
        else:
            step += c
    return [s for s in out + [step] if s]


class Context:
    def __init__(self, named, state):
        self.named, self.state = named, state

    def resolve(self, ref, here):
        if not isinstance(ref, str) or not ref.startswith("@"):
            return ref
        head, _, rest = ref[1:].partition("/")
        value = {"": self.state, ".": here}.get(head, self.named.get(head, MISSING))
        if value is MISSING:
            raise Mismatch(f"no state named {head!r} to refer to")
        for step in [self.expand(s, here) for s in steps(rest)]:
            if isinstance(value, list) and step.lstrip("-").isdigit() and -len(value) <= int(step) < len(value):
                value = value[int(step)]
            elif isinstance(value, dict) and step in value:
                value = value[step]
            else:
                return MISSING
        return value

    def expand(self, text, here):
        if isinstance(text, str) and text.startswith("{@") and text.endswith("}"):
            value = self.resolve(text[1:-1], here)
            return str(value).lower() if isinstance(value, bool) else str(value)
        return text

    def value(self, ref, here):
        value = self.resolve(ref, here)
        if value is MISSING:
            raise Mismatch(f"{ref} names nothing")
        return value


def is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def operator(expected, actual, ctx, here):
    op, args = expected[0], expected[1:]
    if op == "contains":
        return isinstance(actual, list) and all(any(matches(e, a, ctx, here) for a in actual) for e in args)
    if op == "every":
        return isinstance(actual, list) and all(matches(args[0], a, ctx, here) for a in actual)
    if op == "at":
        pairs = zip(args[::2], args[1::2])
        return isinstance(actual, list) and all(
            -len(actual) <= i < len(actual) and matches(e, actual[i], ctx, here) for i, e in pairs)
    if op == "all":
        return all(matches(e, actual, ctx, here) for e in args)
    if op == "oneof":
        return actual in args
    if op == "between":
        return is_number(actual) and ctx.value(args[0], here) <= actual <= ctx.value(args[1], here)
    if op == "atleast":
        return is_number(actual) and actual >= ctx.value(args[0], here)
    if op == "prefix":
        return isinstance(actual, str) and actual.startswith(args[0])
    if op == "same":
        return actual == ctx.value(args[0], here)
    if op == "plus":
        base = ctx.resolve(args[0], here)
        return is_number(actual) and actual == (0 if base is MISSING else base) + ctx.value(args[1], here)
    if op == "modulo":
        m, r, tol = args
        return is_number(actual) and (actual - r) % m < tol
    raise Mismatch(f"unknown operator {op!r}")


OPERATORS = {"all", "contains", "every", "at", "oneof", "between", "atleast", "prefix", "same", "plus", "modulo"}


def matches(expected, actual, ctx, here=None):
    if isinstance(expected, dict):
        if not isinstance(actual, dict):
            return False
        for key, want in expected.items():
            key = ctx.expand(key, here)
            if key not in actual or not matches(want, actual[key], ctx, actual):
                return False
        return True
    if isinstance(expected, list) and expected and isinstance(expected[0], str) and expected[0] in OPERATORS:
        return operator(expected, actual, ctx, here)
    if isinstance(expected, str) and expected.startswith("@"):
        return actual == ctx.value(expected, here)
    return expected == actual


class Script:
    def __init__(self, path):
        self.path = os.path.abspath(path)
        self.name = os.path.basename(path)
        self.flags, self.files, self.patches, self.expects, self.saved = [], [], [], [], []
        self.logs, self.shots, self.autoplay, self.exit = [], [], None, 0
        with open(path, encoding="utf-8") as f:
            for line in f:
                self.read(line.rstrip("\n"))

    def read(self, line):
        words = line.split()
        if words[:1] == ["screenshot"] and len(words) == 2:
            self.shots.append(words[1])
        if not line.startswith("# ") or len(words) < 2:
            return
        word, rest = words[1], line[len("# ") + len(words[1]):].strip()
        if word == "flags":
            self.flags += rest.split()
        elif word == "file":
            name, _, text = rest.partition(" ")
            self.files.append((name, text))
        elif word == "patch":
            name, _, text = rest.partition(" ")
            self.patches.append((name, json.loads(text)))
        elif word == "autoplay":
            self.autoplay = int(rest)
        elif word == "exit":
            self.exit = int(rest)
        elif word == "log":
            self.logs.append(rest)
        elif word == "expect":
            name = None if rest.startswith("{") else rest.split()[0]
            self.expects.append((name, json.loads(rest if name is None else rest[len(name):])))
        elif word == "saved":
            name, _, text = rest.partition(" ")
            self.saved.append((name, json.loads(text)))


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def prepare(binary, script, data_dir):
    for name, text in script.files:
        with open(os.path.join(data_dir, name), "w", encoding="utf-8") as f:
            f.write(text)
    for name, keys in script.patches:
        path = os.path.join(data_dir, name)
        record = read_json(path)
        record.update(keys)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(record, f, indent=2)
    if script.autoplay is not None:
        n = script.autoplay
        out = subprocess.run([binary] + BASE_FLAGS + ["--data-dir", data_dir, "--autoplay", str(n)],
                             capture_output=True, text=True, timeout=TIMEOUT)
        if f"{n} of {n} levels won" not in out.stdout:
            raise Mismatch(f"autoplay did not win {n} levels:\n{out.stdout[-2000:]}")


def check_states(script, states, named):
    if len(states) != len(script.expects):
        shown = "\n".join(json.dumps(s)[:400] for s in states)
        raise Mismatch(f"{len(states)} state lines, {len(script.expects)} expected\n{shown}")
    for i, ((name, want), state) in enumerate(zip(script.expects, states)):
        if not matches(want, state, Context(named, state)):
            raise Mismatch(f"state {i + 1} does not match\n expected {json.dumps(want)}\n"
                           f" actual   {json.dumps(state)[:1500]}")
        if name:
            named[name] = state


def check_after(script, out, data_dir, shots_dir, named):
    for text in script.logs:
        if text not in out.stderr:
            raise Mismatch(f"the log never says {text!r}\n{out.stderr[-2000:]}")
    for name, want in script.saved:
        saved = read_json(os.path.join(data_dir, name))
        if not matches(want, saved, Context(named, saved)):
            raise Mismatch(f"{name} does not match\n expected {json.dumps(want)}\n actual   {json.dumps(saved)[:1500]}")
    for shot in script.shots:
        if not os.path.isfile(os.path.join(shots_dir, shot)):
            raise Mismatch(f"no screenshot {shot} in {shots_dir}")


def run(binary, script, data_dir, shots_dir, extra, named):
    prepare(binary, script, data_dir)
    cmd = [binary] + BASE_FLAGS + ["--data-dir", data_dir, "--script", script.path] + script.flags + extra
    out = subprocess.run(cmd, capture_output=True, text=True, timeout=TIMEOUT, cwd=shots_dir)
    if out.returncode != script.exit:
        raise Mismatch(f"exit code {out.returncode}, expected {script.exit}\n{out.stderr[-2000:]}")
    states = [json.loads(line) for line in out.stdout.splitlines() if line.startswith('{"scene"')]
    check_states(script, states, named)
    check_after(script, out, data_dir, shots_dir, named)
    print(f"{script.name}: {len(states)} states checked")


def check(binary, paths, shots_dir=None, extra=()):
    """Runs the scripts in order; returns None when every check holds, else what failed."""
    with tempfile.TemporaryDirectory() as work:
        data_dir = os.path.join(work, "data")
        os.mkdir(data_dir)
        shots_dir = os.path.abspath(shots_dir) if shots_dir else os.path.join(work, "shots")
        os.makedirs(shots_dir, exist_ok=True)
        named = {}
        for path in paths:
            try:
                run(binary, Script(path), data_dir, shots_dir, list(extra), named)
            except (Mismatch, ValueError, OSError, subprocess.TimeoutExpired) as e:
                return f"{os.path.basename(path)}: {e}"
    return None


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    binary, args = os.path.abspath(argv[0]), argv[1:]
    extra = []
    if "--" in args:
        i = args.index("--")
        args, extra = args[:i], args[i + 1:]
    shots_dir = None
    if args[:1] == ["--shots"]:
        shots_dir, args = args[1], args[2:]
    failure = check(binary, args, shots_dir, extra)
    if failure:
        print(failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
