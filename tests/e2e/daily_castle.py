#!/usr/bin/env python3
"""The daily castle on one player's record: Event shows the day's castle (a screenshot at each screen shape
given), its line read from `state` is played through PLAY and wins; the win pays the castle's coins once, a
second win that day pays nothing, a clock moved back a day and forward again pays nothing more, and the
campaign's counter never moves. The next day's castle pays again and the streak counts two days; a castle
left mid-way resumes where it was.

Usage: daily_castle.py PARAPET [--shots DIR] [SHAPE...]"""
import json
import os
import subprocess
import sys
import tempfile

DAY = "2027-03-01"
MARCH_1ST = 20878  # its day number
COIN = "1"  # the coin's item number in the `state` inventory


def run(binary, data_dir, script, flags=(), cwd=None):
    path = os.path.join(data_dir, "session.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(script)
    cmd = [binary, "--headless", "--virtual-time", "--seed", "7", "--data-dir", data_dir, "--script", path,
           *flags]
    out = subprocess.run(cmd, capture_output=True, text=True, timeout=600, cwd=cwd or data_dir)
    if out.returncode != 0:
        raise AssertionError(f"exit {out.returncode}:\n{out.stderr[-3000:]}")
    states = []
    for line in out.stdout.splitlines():
        if line.startswith("{"):
            states.append(json.loads(line))
    return states, out.stderr


def check(cond, what):
    if not cond:
        raise AssertionError(what)
    print("ok:", what)


def open_event(clock):
    return f"clock set {clock}\nwait 9\npress Event\nwait 1\nstate\n"


def win(binary, data_dir, clock):
    """Opens Event at `clock`, plays the line the card's castle has and returns the states: on the card,
    in the level, at the win."""
    states, _ = run(binary, data_dir, open_event(clock) + "quit\n")
    castle = states[-1]["dailyCastle"]
    script = open_event(clock) + "press Play\nwait 12\nwait-idle\nstate\n"
    for x, y in castle["line"]:
        # Room after room; a full-screen advertisement after a cleared room closes by itself meanwhile.
        script += f"move {x} {y}\nwait-idle\nwait 7\n"
    script += "wait 1\nstate\nquit\n"
    states, log = run(binary, data_dir, script)
    return states, log


def main(argv):
    binary = os.path.abspath(argv[1])
    args = argv[2:]
    shots = None
    if args[:1] == ["--shots"]:
        shots, args = os.path.abspath(args[1]), args[2:]
    shapes = args or ["540x960"]
    with tempfile.TemporaryDirectory() as data_dir:
        shots = shots or data_dir
        os.makedirs(shots, exist_ok=True)
        # A player one level on: starts go Home.
        run(binary, data_dir, f"clock set {DAY}T10:00:00\nwait 9\nquit\n")
        record_path = os.path.join(data_dir, "GameData.dat")
        with open(record_path, encoding="utf-8") as f:
            record = json.load(f)
        record["Level"] = 1
        with open(record_path, "w", encoding="utf-8") as f:
            json.dump(record, f)

        for shape in shapes:
            shot = os.path.join(shots, f"daily_event_{shape}.png")
            states, _ = run(binary, data_dir,
                            open_event(f"{DAY}T10:00:00") + f"screenshot {shot}\nquit\n", ["--window", shape])
            s = states[-1]
            check("EventFrame" in s["frames"] and "Play" in s["buttons"].get("EventFrame", []),
                  f"Event opens the daily castle's card with PLAY at {shape}")
            check(s["dailyCastle"]["day"] == MARCH_1ST and s["dailyCastle"]["result"] == 0,
                  f"the card is {DAY}'s castle, not tried, at {shape}")
            check(os.path.exists(shot), f"the screenshot {shot} is taken")

        before, _ = run(binary, data_dir, open_event(f"{DAY}T10:00:00") + "quit\n")
        card = before[-1]
        coins0, level0, reward = card["inventory"].get(COIN, 0), card["level"], card["dailyCastle"]["coins"]
        check(reward in (50, 100, 200), f"the castle's reward is {reward} coins for {card['dailyCastle']['stars']} stars")

        states, log = win(binary, data_dir, f"{DAY}T11:00:00")
        won = states[-1]
        check(won["hero"]["status"] == "WIN", "the solver's line wins the daily castle in the level player")
        check(won["inventory"].get(COIN, 0) == coins0 + reward, "the first win pays the reward at the win")
        check(won["level"] == level0, "the campaign's counter is unchanged")
        check(won["dailyCastle"]["result"] >= 2 and won["dailyCastle"]["streak"] == 1, "the day is won, streak 1")
        check("coins paid" in log, "the log says the win paid")

        # What the victory screen then pays (the coins picked up) is the screen's, not the castle's.
        after, _ = run(binary, data_dir, open_event(f"{DAY}T12:00:00") + "quit\n")
        coins1 = after[-1]["inventory"].get(COIN, 0)
        check(after[-1]["dailyCastle"]["result"] >= 2, "the card shows the win")

        states, log = win(binary, data_dir, f"{DAY}T13:00:00")
        check(states[-1]["hero"]["status"] == "WIN", "the castle is won a second time")
        check(states[-1]["inventory"].get(COIN, 0) == coins1, "a second win that day pays nothing")
        check("paid before" in log, "the log says it was paid before")

        back, _ = run(binary, data_dir, open_event("2027-02-28T13:00:00") + "quit\n")
        check(back[-1]["dailyCastle"]["day"] == MARCH_1ST, "a clock moved back a day keeps the day's castle")
        coins2 = back[-1]["inventory"].get(COIN, 0)
        states, _ = win(binary, data_dir, "2027-02-28T14:00:00")
        check(states[-1]["inventory"].get(COIN, 0) == coins2, "a win on a clock moved back pays nothing")
        after, _ = run(binary, data_dir, open_event(f"{DAY}T15:00:00") + "quit\n")
        coins3 = after[-1]["inventory"].get(COIN, 0)
        states, _ = win(binary, data_dir, f"{DAY}T16:00:00")
        check(states[-1]["inventory"].get(COIN, 0) == coins3, "forward again, a win pays nothing more")
        check(states[-1]["level"] == level0, "the campaign's counter is still unchanged")

        nxt, _ = run(binary, data_dir, open_event("2027-03-02T10:00:00") + "quit\n")
        check(nxt[-1]["dailyCastle"]["day"] == MARCH_1ST + 1 and nxt[-1]["dailyCastle"]["result"] == 0,
              "the next day has its own castle, not tried")
        coins4, reward2 = nxt[-1]["inventory"].get(COIN, 0), nxt[-1]["dailyCastle"]["coins"]
        states, _ = win(binary, data_dir, "2027-03-02T11:00:00")
        check(states[-1]["inventory"].get(COIN, 0) == coins4 + reward2, "the next day's first win pays")
        check(states[-1]["dailyCastle"]["streak"] == 2, "the streak counts two days")

        # Left after its first move and opened again, the castle resumes where it was, as any level does.
        clock = "2027-03-03T10:00:00"
        card, _ = run(binary, data_dir, open_event(clock) + "quit\n")
        x, y = card[-1]["dailyCastle"]["line"][0]
        play = open_event(clock) + "press Play\nwait 12\nwait-idle\n"
        left, _ = run(binary, data_dir, play + f"move {x} {y}\nwait-idle\nwait 7\nstate\nquit\n")
        again, _ = run(binary, data_dir, play + "state\nquit\n")
        check(left[-1]["hero"] == again[-1]["hero"] and left[-1]["rooms"] == again[-1]["rooms"],
              "a daily castle left mid-way resumes where it was")
        check(again[-1]["level"] == level0, "the campaign's counter is unchanged at the end")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except AssertionError as e:
        print("FAILED:", e)
        sys.exit(1)
