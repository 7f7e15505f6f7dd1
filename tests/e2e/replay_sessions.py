#!/usr/bin/env python3
"""Recorded scripted sessions replay exactly; tampered records stop where they depart; hostile ones are refused.

Usage: replay_sessions.py PARAPET E2E_DIR

1. Each session of SESSIONS runs through check_session.py (its own checks pass) with `--record` (a session of
   two scripts keeps the second's record, which starts from the first one's saves), then
   `PARAPET --replay` on that record alone: exit 0 and, as its last line, the recorded final state, byte
   for byte.
2. The level's record tampered: a checkpoint's hash changed stops the replay at that checkpoint's frame; the
   hero's first drag moved off the board stops it at the first checkpoint after the drag (exit 1, the frame
   in the log), never before.
3. Broken and hostile records (HOSTILE) are refused with exit 2 and their reason, at once, writing nothing;
   a replay into a data folder that holds files refuses to write over them.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Name, what it crosses, the scripts run one after another on one data folder (the record is the last one's).
SESSIONS = [
    ("win_level", "level 1 won with a drag, a tap and a swipe"),
    ("resume_second", "a level left half-played resumed from its save", "resume_first"),
    ("replay_pause", "a move cut by a pause and a focus loss, then resumed"),
    ("clock_back_ahead", "a second start with the clock set a year ahead", "clock_back_first"),
    ("ads_app_open", "Logo to Home, focus lost and gained with the app-open advertisement, a clock jump"),
    ("back_key_ads", "the back key on an advertisement and on the spinning wheel"),
    ("screens_first_start", "the first start: loading, Home, a level won, the next level"),
    ("hint_first", "level 1 won by hints, each searched on a worker thread and handed over on a fixed frame"),
    ("hint_ad", "a hint paid with a rewarded advertisement after a lost castle's", "hint_setup", "hint_notice"),
    ("workshop_paste", "a castle's code pasted from the clipboard, then edited"),
    ("workshop_link", "a castle link's code given at the start (--castle)", "workshop_link_bad"),
]


def replay(binary, record, *flags):
    return subprocess.run([binary, "--replay", record, *flags], capture_output=True, text=True, timeout=600)


def departed_at(run):
    m = re.search(r"departs from the record at frame (\d+)", run.stderr)
    return int(m.group(1)) if m else None


def record_sessions(binary, e2e, work, failures):
    records = {}
    for name, what, *before in SESSIONS:
        rec = os.path.join(work, name + ".rec")
        scripts = [os.path.join(e2e, s + ".txt") for s in before + [name]]
        check = subprocess.run([sys.executable, os.path.join(e2e, "check_session.py"), binary, *scripts, "--",
                                "--record", rec],
                               capture_output=True, text=True, timeout=900)
        if check.returncode != 0 or not os.path.exists(rec):
            failures.append(f"{name}: the recorded session failed its checks:\n{check.stdout[-3000:]}")
            continue
        run = replay(binary, rec)
        recorded = json.load(open(rec))["final"]
        lines = run.stdout.strip().splitlines()
        if run.returncode != 0 or not lines or lines[-1] != recorded:
            failures.append(f"{name} ({what}): replay exited {run.returncode}\n"
                            f"replayed {lines[-1] if lines else ''}\nrecorded {recorded}\n{run.stderr[-1500:]}")
        else:
            print(f"ok: {name} replays to its final state ({what})")
        records[name] = rec
    return records


def write_record(path, doc, events):
    """The record's text as the game writes it: the head, then one event a line."""
    head = dict(doc)
    head.pop("events", None)
    text = json.dumps(head, separators=(",", ":"))[:-1] + ',"events":['
    text += ",".join("\n" + json.dumps(e, separators=(",", ":")) for e in events) + "\n]}\n"
    open(path, "w").write(text)


def tampered(binary, rec, work, failures):
    doc = json.load(open(rec))
    marks = [m[0] for m in doc["checkpoints"]]
    # A checkpoint's hash changed: the state departs there and nowhere before.
    spoiled = dict(doc, checkpoints=[[f, "0" * 16 if f == marks[2] else h] for f, h in doc["checkpoints"]])
    path = os.path.join(work, "hash.rec")
    write_record(path, spoiled, doc["events"])
    run = replay(binary, path)
    if run.returncode != 1 or departed_at(run) != marks[2]:
        failures.append(f"a changed hash at frame {marks[2]}: exit {run.returncode}, {run.stderr[-800:]}")
    else:
        print(f"ok: a changed hash stops the replay at frame {marks[2]}")
    # The first drag moved to the top left corner, over the HUD: the hero stays and the state departs at
    # the first checkpoint after it.
    events = [list(e) for e in doc["events"]]
    first = next(e for e in events if e[1] == "down")
    first[2], first[3] = 5.0, 5.0
    path = os.path.join(work, "drag.rec")
    write_record(path, doc, events)
    run = replay(binary, path)
    want = min(f for f in marks if f >= first[0])
    if run.returncode != 1 or departed_at(run) != want:
        failures.append(f"a moved drag at frame {first[0]}: exit {run.returncode}, departs at "
                        f"{departed_at(run)}, expected {want}: {run.stderr[-800:]}")
    else:
        print(f"ok: a drag moved at frame {first[0]} stops the replay at frame {want}")


def hostile(binary, rec, work, failures):
    text = open(rec).read()
    lines = text.split("\n")
    events = [i for i, line in enumerate(lines) if line.startswith("[")]
    # The first and the last event change places (the last line has no comma after it).
    swapped = list(lines)
    a, b = events[0], events[-1]
    swapped[a], swapped[b] = lines[b] + ",", lines[a].rstrip(",")
    doc = json.loads(text)
    outside = os.path.join(work, "outside")
    cases = [
        ("cut in half", text[: len(text) // 2], "cut short"),
        ("cut after an event", "\n".join(lines[: events[len(events) // 2]]), "cut short"),
        ("events reordered", "\n".join(swapped), "out of order"),
        ("one frame fewer", text.replace(f'"frames":{doc["frames"]}', f'"frames":{doc["frames"] + 1}', 1),
         "cut short"),
        ("too large", " " * (9 << 20), "larger than"),
        ("nested deep", "[" * 100000 + "]" * 100000, "nested deeper"),
        ("too many events", text.replace('"events":[', '"events":[' + "[1,\"cancel\"]," * 200001, 1),
         "more than 200000 events"),
        ("a data file outside the folder",
         text.replace('"files":[]', '"files":[["../outside","aGk="]]', 1), "plain file name"),
        ("binary noise", "\x00\xff\xfe" * 1000, "not valid JSON"),
        ("not a record", '{"scene": "Game"}', "not a recorded session"),
    ]
    for name, content, why in cases:
        path = os.path.join(work, "hostile.rec")
        with open(path, "w", encoding="latin-1") as f:
            f.write(content)
        run = replay(binary, path)
        if run.returncode != 2 or why not in run.stderr:
            failures.append(f"{name}: exit {run.returncode}, expected 2 and '{why}': {run.stderr[-500:]}")
        else:
            print(f"ok: {name} refused")
    for name, make in [("a folder", lambda p: os.mkdir(p)), ("a FIFO", lambda p: os.mkfifo(p)),
                       ("missing", lambda p: None)]:
        path = os.path.join(work, "special-" + name.replace(" ", "-"))
        make(path)
        run = replay(binary, path)
        if run.returncode != 2 or "cannot replay" not in run.stderr:
            failures.append(f"{name}: exit {run.returncode}: {run.stderr[-500:]}")
        else:
            print(f"ok: {name} refused")
    if os.path.exists(outside):
        failures.append("a data file was written outside the data folder")
    # A data folder with a player's files in it is never written over.
    data = os.path.join(work, "player")
    os.mkdir(data)
    open(os.path.join(data, "GameData.dat"), "w").write("the player's own")
    run = replay(binary, rec, "--data-dir", data)
    if run.returncode != 2 or "not empty" not in run.stderr or \
            open(os.path.join(data, "GameData.dat")).read() != "the player's own":
        failures.append(f"a folder with files: exit {run.returncode}: {run.stderr[-500:]}")
    else:
        print("ok: a data folder with files is left alone")


def main():
    binary, e2e = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="parapet-replay-")
    failures = []
    try:
        records = record_sessions(binary, e2e, work, failures)
        if "win_level" in records:
            tampered(binary, records["win_level"], work, failures)
            hostile(binary, records["win_level"], work, failures)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
