#!/usr/bin/env python3
"""The daily calendar and the lucky wheel over five starts of one player on one data folder: the calendar
opens a day per calendar day started, claims stick in any order, the wheel waits half an hour and pays the
segment under its pointer once the icons land."""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(binary, script, data_dir):
    cmd = [binary, "--headless", "--virtual-time", "--data-dir", data_dir, "--seed", "7", "--script",
           os.path.join(HERE, script)]
    out = subprocess.run(cmd, capture_output=True, text=True, timeout=900)
    if out.returncode != 0:
        raise AssertionError(f"{script}: exit code {out.returncode}\n{out.stderr[-2000:]}")
    return [json.loads(l) for l in out.stdout.splitlines() if l.startswith('{"scene"')]


def expect(cond, what, state=None):
    if not cond:
        raise AssertionError(what + ("\nstate: " + json.dumps(state)[:1500] if state is not None else ""))


def days(state):
    return state["daily"]["days"]


def check(binary, data_dir):
    first = run(binary, "rewards_first_day.txt", data_dir)
    expect(first and first[-1]["daily"]["dayOnline"] == 0, "a new record has no day online yet", first[-1])
    # The first start ran through the world map; a level behind the player sends the next starts Home.
    path = os.path.join(data_dir, "GameData.dat")
    record = json.load(open(path))
    record["Level"] = 1
    json.dump(record, open(path, "w"), indent=2)

    daily, waiting, free, spinning, stopped, paid = run(binary, "rewards_wheel.txt", data_dir)
    expect(daily["frames"][-1] == "DailyFrame", "the Daily button opens the calendar", daily)
    expect(days(daily) == ["claimable"] + ["locked"] * 6, "a new player: day 1 claimable, days 2-7 locked", daily)
    expect(daily["daily"].get("selected") == 0 and daily["daily"].get("claimButton"), "day 1 selected", daily)
    spin = waiting["spin"]
    expect(waiting["frames"][-1] == "SpinFrame" and not spin["free"], "the wheel opens waiting", waiting)
    expect(1700 <= spin["wait"] <= 1800 and spin["timer"].startswith("00:2"), "about 30 minutes left", waiting)
    expect(free["spin"]["free"], "the free spin is there once the clock moved 1800 s", free)
    s = spinning["spin"]
    expect(s["spinning"] and not s["home"], "spinning, Home disabled", spinning)
    expect(s["timer"] in ("00:30:00", "00:29:59"), "the wait starts again at 30 minutes", spinning)
    s = stopped["spin"]
    expect(not s["spinning"] and s["pointer"] >= 0 and s["pointer"] == s["highlight"],
           "the wheel rests with the segment under the pointer lit", stopped)
    expect(abs((s["angle"] - 22.5) % 45) < 0.01, "the wheel rests mid-segment", stopped)
    prize = s["prize"]
    key = str(prize["itemID"])
    before = stopped["inventory"].get(key, 0)
    expect(paid["inventory"].get(key, 0) == before + prize["amount"], "the prize under the pointer is paid", paid)
    expect(paid["spin"]["pointer"] == s["pointer"], "the wheel stays still after a spin", paid)

    second = run(binary, "rewards_second_day.txt", data_dir)[-1]
    expect(second["daily"]["dayOnline"] == 1, "a start on the next day counts once", second)
    expect(days(second) == ["claimable"] * 2 + ["locked"] * 5, "days 1-2 open", second)

    opened, claimed = run(binary, "rewards_third_day.txt", data_dir)
    expect(days(opened) == ["claimable"] * 3 + ["locked"] * 4, "three starts on three days open days 1-3", opened)
    expect(claimed["daily"]["claimed"] == [2, 1], "day 3 then day 2 claimed", claimed)
    expect(days(claimed) == ["claimable", "claimed", "claimed"] + ["locked"] * 4, "both stay claimed", claimed)
    coins = claimed["inventory"].get("1", 0) - opened["inventory"].get("1", 0)
    gems = claimed["inventory"].get("2", 0) - opened["inventory"].get("2", 0)
    expect(coins == 200 and gems == 10, f"day 2 pays 200 coins and day 3 10 gems (got {coins}, {gems})", claimed)

    again = run(binary, "rewards_same_day.txt", data_dir)[-1]
    expect(again["daily"]["dayOnline"] == 2, "a second start on the same day unlocks nothing", again)
    expect(days(again) == days(claimed), "claimed days stay claimed across starts", again)


def main():
    with tempfile.TemporaryDirectory() as data_dir:
        try:
            check(sys.argv[1], data_dir)
        except AssertionError as e:
            print(e)
            return 1
    print("rewards: calendar and wheel sessions passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
