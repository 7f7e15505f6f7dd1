#!/usr/bin/env python3
"""Two levels autoplayed on a fresh data folder, then a session on Home: the quest screen's daily LEVEL quest
stands at 2, the login quest is claimed (two quick taps) and pays its reward once, and the badge goes out.
Usage: quests_check.py PARAPET SCRIPT [SCREENSHOT_DIR]"""
import json
import os
import subprocess
import sys
import tempfile

from screens_check import run


def states(binary, script, data_dir):
    cmd = [binary, "--headless", "--virtual-time", "--data-dir", data_dir, "--seed", "7", "--script", script]
    out = subprocess.run(cmd, capture_output=True, text=True, timeout=600)
    return [json.loads(l) for l in out.stdout.splitlines() if l.startswith('{"scene"')]


def quest(state, kind):
    return next(q for q in state["quests"]["day"] if q["id"] == kind)


def login_reward():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "..", "assets", "Quests", "Quests.json")) as f:
        login = next(q for q in json.load(f) if q["questID"] == "LOGIN")
    return login["lvlQuest"][0]["reward"]["amount"]


def main():
    binary, script = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as data_dir:
        played = subprocess.run([binary, "--headless", "--virtual-time", "--data-dir", data_dir, "--seed", "7",
                                 "--autoplay", "2"], capture_output=True, text=True, timeout=600)
        if "2 of 2 levels won" not in played.stdout:
            print("autoplay did not win two levels:\n" + played.stdout[-2000:])
            return 1
        with open(os.path.join(data_dir, "GameData.dat")) as f:
            saved = json.load(f)
        backup = json.dumps(saved)
        if not run(binary, script, data_dir, []):
            return 1
        # Same session again from the same record, this time reading the numbers.
        with open(os.path.join(data_dir, "GameData.dat"), "w") as f:
            f.write(backup)
        home, opened, claimed = states(binary, script, data_dir)
        level, login = quest(opened, "LEVEL"), quest(opened, "LOGIN")
        if level["amount"] != 2 or level["received"]:
            print(f"daily LEVEL quest should stand at 2 after two levels: {level}")
            return 1
        if login["amount"] < login["target"] or login["received"]:
            print(f"the login quest should be finished and unclaimed: {login}")
            return 1
        coins = lambda s: s["inventory"].get("1", 0)
        reward = login_reward()
        if coins(claimed) - coins(opened) != reward or not quest(claimed, "LOGIN")["received"]:
            print(f"claim paid {coins(claimed) - coins(opened)} coins, expected {reward} once")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
