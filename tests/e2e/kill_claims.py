#!/usr/bin/env python3
"""Claims the daily day, a quest, the wheel and the victory screen's rewards, and cuts the game off at
several moments (a few frames after the press, while the icons fly, while the wheel turns, on the victory
screen before any press) in three ways (quit, SIGKILL, focus lost then SIGKILL). Each time the saved record
holds the reward exactly once: paid, or on offer and paid by the next start (which says so), never both,
never lost. The reward each claim is worth comes from the same session run to its end without a cut."""
import concurrent.futures
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

START = "clock set 2027-03-01T10:00:00\nwait 9\n"

# A player one level on (starts go Home) on the day the record was made.
HOME = START
# The first start plays level 1; its win opens the victory screen with the free x2 claim.
WIN_FIRST_LEVEL = """clock set 2027-03-01T10:00:00
wait 2
wait 7
wait 16
wait-idle
drag-hero 1 1
wait-idle
drag-hero 1 0
wait-idle
drag-hero 2 0
wait 11
"""

# A resumed first level whose hero of 3 meets an enemy of 6: the defeat screen offers its consolation.
LOSE = """wait 4
drag-hero 1 1
wait-idle
wait 8
"""
LOSING_SAVE = {"Level": 0, "LstCellData": [
    {"type": 1, "lstCharData": [{"charID": 102, "power": 4}]},
    {"type": 1, "lstCharData": [{"charID": 105, "power": 12}]},
    {"type": 1, "lstCharData": [{"charID": 1, "power": 3}]},
    {"type": 1, "lstCharData": [{"charID": 103, "power": 6}]}],
    "SkinID": 0, "WeaponID": 0, "lstItemBag": [], "lstRoomUnLock": [{"x": 0, "y": 1}, {"x": 1, "y": 1}]}

# name: (record before, steps up to the press, the press, is the reward only offered)
CLAIMS = {
    "daily": ("home", HOME + "press Daily\nwait 1\n", "press Claim\n", False),
    "quest": ("home", HOME + "press Quest\nwait 2\n", "press ClaimLOGIN\n", False),
    "wheel": ("home", HOME + "press Spin\nwait 1\nclock +1800s\nwait 2\n", "press FreeSpin\n", False),
    "victory_x2": ("fresh", WIN_FIRST_LEVEL, "press Bonus\n", False),
    "victory_shown": ("fresh", WIN_FIRST_LEVEL, "", True),
    "defeat_restart": ("defeat", LOSE, "press Restart\n", False),
    "defeat_shown": ("defeat", LOSE, "", True),
}
# Where a claim's session starts, when not at the loading screen.
SCENE = {"defeat": ["--scene", "Game"]}
# moment: what runs between the press and the cut
MOMENTS = {
    "press_frames": "frames 3\n",
    "mid_flight": "wait 0.5\n",
    "wheel_turning": "wait 2\n",
    "after_landing": "wait 5\n",
    "on_screen": "wait 1\n",
}
CUTS = ("quit", "kill", "focus_kill")


def cases():
    for claim, (_, _, press, offered) in CLAIMS.items():
        for moment in MOMENTS:
            if offered != (moment == "on_screen"):
                continue  # nothing pressed: one moment, on the screen
            if moment == "wheel_turning" and claim != "wheel":
                continue
            for cut in CUTS:
                yield claim, moment, cut


def run(binary, data_dir, script, kill_at_state=False, seed=7, flags=()):
    path = os.path.join(data_dir, "session.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(script)
    cmd = [binary, "--headless", "--virtual-time", "--draw", "none", "--data-dir", data_dir, "--seed",
           str(seed), "--script", path, *flags]
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    states = []
    try:
        for line in proc.stdout:
            line = line.strip()
            if line.startswith("{"):
                try:
                    states.append(json.loads(line))
                except ValueError:
                    pass
            if kill_at_state and states:
                proc.send_signal(signal.SIGKILL)
                break
    finally:
        if proc.poll() is None and kill_at_state:
            proc.send_signal(signal.SIGKILL)
        proc.wait(timeout=120)
    return states


def record(data_dir):
    with open(os.path.join(data_dir, "GameData.dat"), encoding="utf-8") as f:
        return json.load(f)


def held(doc):
    """Coins and gems in the inventory, and on offer."""
    inv = {s["itemID"]: s["amount"] for s in doc.get("Eventory", [])}
    pending = {1: 0, 2: 0}
    for offer in doc.get("lstPendingReward", []):
        for s in offer.get("reward", []):
            if s["itemID"] in pending:
                pending[s["itemID"]] += s["amount"]
    return (inv.get(1, 0), inv.get(2, 0)), (pending[1], pending[2])


def prepare(binary, base, kind):
    """A data folder holding the record the claim starts from."""
    os.makedirs(base, exist_ok=True)
    if kind == "home":
        run(binary, base, START + "quit\n")
        doc = record(base)
        doc["Level"] = 1
        with open(os.path.join(base, "GameData.dat"), "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=2)
    if kind == "defeat":
        with open(os.path.join(base, "GameLevelSave.dat"), "w", encoding="utf-8") as f:
            json.dump(LOSING_SAVE, f)


def one(binary, root, claim, moment, cut, reference):
    kind, steps, press, offered = CLAIMS[claim]
    data_dir = os.path.join(root, f"{claim}-{moment}-{cut}")
    shutil.copytree(os.path.join(root, "base-" + kind), data_dir)
    # The wheel turns five seconds before its icons fly.
    wait = MOMENTS[moment]
    if claim == "wheel" and moment in ("mid_flight", "after_landing"):
        wait = "wait 5.2\n" + wait
    script = steps + press + wait
    if cut == "quit":
        script += "quit\n"
    else:
        if cut == "focus_kill":
            script += "focus lost\nframes 2\n"
        # The game is killed as soon as it prints this line, while it runs on.
        script += "state\nwait 30\nquit\n"
    run(binary, data_dir, script, kill_at_state=cut != "quit", flags=SCENE.get(kind, []))
    (coins, gems), (pc, pg) = held(record(data_dir))
    base_coins, base_gems = reference["before"]
    gain = (coins - base_coins + pc, gems - base_gems + pg)
    problems = []
    if gain != reference["gain"]:
        problems.append(f"the record holds {gain} (paid {coins - base_coins}, {gems - base_gems}; on offer "
                        f"{pc}, {pg}), the claim is worth {reference['gain']}")
    # The next start: what was on offer is paid, once, with a notice.
    states = run(binary, data_dir, START + "state\nwait 1\nquit\n")
    (coins2, gems2), (pc2, pg2) = held(record(data_dir))
    if (coins2 - base_coins, gems2 - base_gems) != reference["gain"] or (pc2, pg2) != (0, 0):
        problems.append(f"after the next start the record holds {coins2 - base_coins}, {gems2 - base_gems} "
                        f"and {pc2}, {pg2} on offer; the claim is worth {reference['gain']}")
    if (pc, pg) != (0, 0):
        notice = states[-1].get("notice", "") if states else ""
        if not notice.startswith("Unclaimed reward added"):
            problems.append(f"the next start paid the offer without its notice (notice {notice!r})")
    return f"{claim} {moment} {cut}", problems


def main():
    binary = sys.argv[1]
    jobs = int(sys.argv[sys.argv.index("--jobs") + 1]) if "--jobs" in sys.argv else 3
    with tempfile.TemporaryDirectory() as root:
        for kind in ("home", "fresh", "defeat"):
            prepare(binary, os.path.join(root, "base-" + kind), kind)
        # Each claim run to its end without a cut: what it is worth.
        references = {}
        for claim, (kind, steps, press, offered) in CLAIMS.items():
            if offered:
                continue
            data_dir = os.path.join(root, "reference-" + claim)
            shutil.copytree(os.path.join(root, "base-" + kind), data_dir)
            before = run(binary, data_dir, steps + "state\n" + press + "wait 9\nstate\nquit\n",
                         flags=SCENE.get(kind, []))
            if len(before) < 2:
                print(f"FAIL: the {claim} session did not reach its claim")
                return 1
            inv0, inv1 = before[0]["inventory"], before[1]["inventory"]
            (coins, gems), (pc, pg) = held(record(data_dir))
            references[claim] = {
                "before": (inv0.get("1", 0), inv0.get("2", 0)),
                "gain": (coins - inv0.get("1", 0) + pc, gems - inv0.get("2", 0) + pg),
            }
            print(f"{claim}: worth {references[claim]['gain']} (coins, gems)")
            if references[claim]["gain"] == (0, 0):
                print(f"FAIL: the {claim} claim paid nothing even without a cut")
                return 1
        # Left on the screen, the win's reward is worth its plain amount: half the x2 claim; the defeat's
        # consolation what the restart pays.
        plain = references["victory_x2"]
        references["victory_shown"] = {"before": plain["before"], "gain": tuple(n // 2 for n in plain["gain"])}
        references["defeat_shown"] = references["defeat_restart"]
        failed = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            futures = [pool.submit(one, binary, root, c, m, k, references[c]) for c, m, k in cases()]
            for future in futures:
                name, problems = future.result()
                print(("FAIL " if problems else "ok   ") + name)
                for p in problems:
                    print("     " + p)
                failed += bool(problems)
        print(f"{failed} of {len(futures)} cases lost or doubled a reward")
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
