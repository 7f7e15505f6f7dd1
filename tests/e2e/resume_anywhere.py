#!/usr/bin/env python3
"""Quits a level with a princess, a key, a weapon and fights at random moments of the solver's line (in
drags, walks, jumps, fights, pick-ups and the freeing), starts the game again on the same data folder and
checks that it resumes a state of the line (the one before the interrupted move or the one after it), that
the record it writes again is the one it resumed, and that the solver's line from that state wins.

The moments are drawn from a fixed seed. Ways of leaving: the frame loop stops at frame N (the same quit
as the `quit` command, at any frame, mid-drag included), a `quit` some frames into a move, and a focus loss
followed by SIGKILL while the move goes on.

Usage: resume_anywhere.py PARAPET PARAPET_LEVELS [--quits N] [--kills N] [--jobs N] [--seed N]"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

LEVEL = 47  # four rows: a random power, a divider, fights, a random weapon, a weapon, a key, a princess
COUNTER = LEVEL - 1
SETTLE = ["wait-idle", "wait 0.5"]  # the camera comes to rest before the next finger
ENEMY = ("ENEMY", "BOSS")


class Failure(Exception):
    pass


def states(text):
    return [json.loads(line) for line in text.splitlines() if line.startswith('{"scene"')]


def fresh_folder(root, name):
    path = os.path.join(root, name)
    os.makedirs(path)
    with open(os.path.join(path, "GameData.dat"), "w") as f:
        json.dump({"Level": COUNTER, "ShowCreative": True}, f)
    return path


class Session:
    def __init__(self, binary, tool, root):
        self.binary, self.tool, self.root = binary, tool, root

    def command(self, folder, script_lines, name):
        script = os.path.join(folder, name + ".txt")
        with open(script, "w") as f:
            f.write("\n".join(script_lines) + "\n")
        return [self.binary, "--headless", "--virtual-time", "--seed", "7", "--scene", "Game", "--data-dir", folder,
                "--script", script]

    def run(self, folder, script_lines, name, frames=None):
        cmd = self.command(folder, script_lines, name)
        if frames is not None:
            cmd += ["--frames", str(frames)]
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=600)
        with open(os.path.join(folder, name + ".err"), "w") as f:
            f.write(out.stderr)
        if out.returncode != 0:
            raise Failure(f"{name}: exit code {out.returncode}\n{out.stderr[-1500:]}")
        return states(out.stdout)

    def run_until_marker(self, folder, script_lines, name):
        """Runs until the script's last state line (printed once the focus loss saved), then kills it."""
        marker = script_lines.count("state")
        proc = subprocess.Popen(self.command(folder, script_lines, name), stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True)
        try:
            for line in proc.stdout:
                if line.startswith('{"scene"'):
                    marker -= 1
                    if marker == 0:
                        return json.loads(line)
            raise Failure(f"{name}: the game ended before the focus loss")
        finally:
            proc.send_signal(signal.SIGKILL)
            proc.wait()

    def solve(self, save=None):
        cmd = [self.tool, "solve", f"assets/LevelGames/{LEVEL:03d}.json"] + (["--from", save] if save else [])
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
        if out.returncode != 0:
            raise Failure(f"the solver takes no line from {save or 'the layout'}: {out.stderr.strip()}")
        return out.stdout.split("\n")[:-1]


def move_script(move, hero_room, index):
    """The finger for one solver move: a tap on the hero's own room for "next", else, turn about, the
    autoplay's move (a drop of the hero when it can be grabbed) or a tap on the room (walk, jump or
    teleport)."""
    if move == "next":
        return f"tap-room {hero_room[0]} {hero_room[1]}", hero_room
    _, x, y = move.split()
    room = [int(x), int(y)]
    verb = "move" if index % 2 == 0 else "tap-room"
    return f"{verb} {x} {y}", room


def line_script(line, hero_room, start_index=0):
    """Each move with a state line before it, then the end of the level."""
    out, commands = list(SETTLE), []
    for i, move in enumerate(line):
        command, hero_room = move_script(move, hero_room, start_index + i)
        commands.append(command)
        out += ["state", command] + SETTLE
    out += ["state", "wait 3", "state", "quit"]
    return out, commands


def board(state):
    """What a resume must give back: the hero and every room, without clocks and frames."""
    hero = {k: state["hero"][k] for k in ("power", "room", "weapon", "bag", "skin")}
    return {"level": state["level"], "hero": hero, "rooms": state["rooms"]}


def describe(state):
    h = state["hero"]
    return f"hero {h['status']} power {h['power']} in {h['room']}"


def first_char(state, room):
    for r in state["rooms"]:
        if r["index"] == room:
            return r["chars"][0]["id"] if r["chars"] else None
    return None


class Reference:
    """The solver's line from a fresh start, played once: the settled state before each move and the frames
    each move spans."""

    def __init__(self, session):
        folder = fresh_folder(session.root, "reference")
        self.line = session.solve()
        first = session.run(folder, ["wait-idle", "state", "quit"], "opening")[0]
        self.script, self.commands = line_script(self.line, first["hero"]["room"])
        lines = session.run(fresh_folder(session.root, "reference-play"), self.script, "play")
        self.before = lines[: len(self.line) + 1]  # before move k; the last one is the won state
        self.final = lines[-1]
        if self.final["level"] != LEVEL or self.final["hero"]["status"] != "WIN":
            raise Failure(f"the solver's line does not win the level from a fresh start: {describe(self.final)}")
        self.spans = [(self.before[k]["frame"], self.before[k + 1]["frame"]) for k in range(len(self.line))]
        self.kinds = [self.kind(k) for k in range(len(self.line))]

    def kind(self, k):
        command = self.commands[k].split()
        target = [int(command[1]), int(command[2])]
        what = first_char(self.before[k], target) or "empty room"
        how = "tap on own room" if target == self.before[k]["hero"]["room"] else command[0]
        return f"{how} -> {what}"

    def fights(self):
        return [k for k, kind in enumerate(self.kinds) if kind.split("-> ")[1].startswith(ENEMY)]

    def through_gesture(self, k):
        """The reference script up to move k's gesture: the same frames, so the same draws of chance."""
        at = [i for i, line in enumerate(self.script) if line == "state"][k] + 1
        return self.script[: at + 1]


def draw_moments(ref, quits, kills, rng):
    """Every move at least twice, the rest in fights; each moment a random frame inside its move."""
    moments = []
    fights = ref.fights() or list(range(len(ref.line)))
    for i in range(quits + kills):
        k = i % len(ref.line) if i < 2 * len(ref.line) else rng.choice(fights)
        start, end = ref.spans[k]
        if i < quits and i % 4 != 3:
            moments.append({"move": k, "how": "frames", "frame": rng.randrange(start + 1, end)})
        else:
            # The gesture takes a drag's half second or a tap's frames; count frames from its end.
            moments.append({"move": k, "how": "quit" if i < quits else "kill", "after": rng.randrange(1, 150)})
    return moments


def check_moment(session, ref, n, moment):
    k = moment["move"]
    folder = fresh_folder(session.root, f"moment{n:02d}")
    label = f"moment {n + 1}: move {k + 1} ({ref.kinds[k]}), "
    if moment["how"] == "frames":
        label += f"the loop stops at frame {moment['frame']}"
        session.run(folder, ref.script, "first", frames=moment["frame"])
    else:
        wait = f"frames {moment['after']}"
        label += f"{moment['how']} {moment['after']} frames after the move's gesture"
        script = ref.through_gesture(k) + [wait]
        if moment["how"] == "quit":
            session.run(folder, script + ["quit"], "first")
        else:
            session.run_until_marker(folder, script + ["focus lost", "state", "wait 60", "quit"], "first")
    save = os.path.join(folder, "GameLevelSave.dat")
    with open(save) as f:
        left = json.load(f)

    back = session.run(folder, ["wait-idle", "wait 1", "state", "quit"], "resumed")[0]
    with open(save) as f:
        again = json.load(f)
    if back["level"] == LEVEL:
        # Left after the winning move: the win is passed and the next level starts.
        if left["Level"] != -1:
            raise Failure(label + ": the counter moved on but the record was still resumable")
        return label + f": resumed after the win, counter {LEVEL}"
    if back["hero"]["status"] != "IDLE":
        raise Failure(label + f": resumed with the hero not ready: {describe(back)}")
    if left["Level"] != COUNTER:
        raise Failure(label + f": the record left holds level counter {left['Level']}, the level starts fresh")
    matches = [j for j in (k, k + 1) if board(ref.before[j]) == board(back)]
    if not matches:
        raise Failure(label + f": resumed into a state of neither side of the move: {describe(back)}\n"
                      f" before: {json.dumps(board(ref.before[k]))}\n after:  {json.dumps(board(ref.before[k + 1]))}\n"
                      f" back:   {json.dumps(board(back))}")
    if again != left:
        raise Failure(label + f": the resumed level saves another record\n left:  {json.dumps(left)}\n"
                      f" again: {json.dumps(again)}")

    rest = session.solve(save)
    script, _ = line_script(rest, back["hero"]["room"], k)
    end = session.run(folder, script, "rest")[-1]
    if end["level"] != LEVEL or end["hero"]["status"] != "WIN":
        raise Failure(label + f": the solver's remaining line {rest} does not win: {describe(end)}")
    side = "before" if matches[0] == k else "after"
    return label + f": resumed {side} the move ({describe(back)}), won in {len(rest)} more moves"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("parapet")
    p.add_argument("levels")
    p.add_argument("--quits", type=int, default=20)
    p.add_argument("--kills", type=int, default=6)
    p.add_argument("--jobs", type=int, default=3)
    p.add_argument("--seed", type=int, default=LEVEL)
    a = p.parse_args()
    with tempfile.TemporaryDirectory(prefix="resume-anywhere-") as root:
        session = Session(a.parapet, a.levels, root)
        try:
            ref = Reference(session)
        except Failure as e:
            print(f"FAIL {e}")
            return 1
        print(f"level {LEVEL}, line {' | '.join(ref.line)}")
        for k, kind in enumerate(ref.kinds):
            print(f"  move {k + 1}: {kind}, frames {ref.spans[k][0]}-{ref.spans[k][1]}")
        moments = draw_moments(ref, a.quits, a.kills, random.Random(a.seed))
        failures = 0

        def one(item):
            n, moment = item
            try:
                return True, check_moment(session, ref, n, moment)
            except (Failure, subprocess.TimeoutExpired, json.JSONDecodeError, OSError) as e:
                return False, str(e)

        with ThreadPoolExecutor(max_workers=a.jobs) as pool:
            for ok, text in pool.map(one, enumerate(moments)):
                print(("ok   " if ok else "FAIL ") + text)
                failures += 0 if ok else 1
        print(f"{len(moments) - failures} of {len(moments)} resumes won")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
