#!/usr/bin/env python3
"""Generates the game's sound effects and music into assets/Sounds with an index, sounds.json.

Usage: tools/soundgen/soundgen.py [--out DIR] [--only NAME ...] [--jobs N] [--preview FILE]
Output is deterministic: the same sources give the same files. Music and effects longer than
OGG_SECONDS are written as Ogg Vorbis through the parapet-oggenc tool of a build folder (--encoder). --preview also writes one WAV to listen
through: every effect, then each track's loop point (its last and first four seconds back to back).
"""
import argparse
import json
import math
import multiprocessing
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import music  # noqa: E402
import sfx  # noqa: E402
from synth import SR, db, fade_edges, make_rng, normalize, peak, remove_dc, rms, soft_knee, write_wav  # noqa: E402

MUSIC_PEAK_DB = -6.0
MUSIC_RMS_DB = -19.5
SILENCE_DB = -60.0
OGG_SECONDS = 1.5
OGG_QUALITY = "0.3"


def _trim_tail(data):
    floor = db(SILENCE_DB) * max(peak(data), 1e-9)
    end = len(data)
    while end > 1 and abs(data[end - 1]) < floor:
        end -= 1
    return data[: min(len(data), end + int(0.01 * SR))]


def _seam_ratio(data, window=512):
    """Step across the loop point relative to the largest step near it (1 or less: no click)."""
    steps = [abs(data[i + 1] - data[i]) for i in range(window)]
    steps += [abs(data[-i - 1] - data[-i - 2]) for i in range(window)]
    return abs(data[0] - data[-1]) / max(max(steps), 1e-9)


def build_effect(entry):
    name, builder, level, use = entry
    data = builder(make_rng(name))
    data = remove_dc(_trim_tail(data))
    # Short clicks keep most of their body; the fade only has to stop the last sample from stepping.
    data = normalize(fade_edges(data, 0.002, min(0.012, 0.2 * len(data) / SR)), level)
    return {"name": name, "type": "sfx", "loop": False, "use": use}, data


def _master(mix):
    """Rounds off as few peaks as it takes for the tracks to sit at one loudness under the peak ceiling."""
    for headroom in (2.0, 3.0, 4.0, 5.0, 6.0):
        data = normalize(soft_knee(mix, headroom), MUSIC_PEAK_DB)
        if 20 * math.log10(max(rms(data), 1e-9)) >= MUSIC_RMS_DB:
            break
    return data


def build_track(entry):
    name, builder, group, use = entry
    data = _master(builder(make_rng(name)))
    return {"name": name, "type": "music", "loop": True, "group": group, "use": use}, data


def _preview(results):
    gap = [0.0] * int(0.4 * SR)
    out = []
    for info, data in results:
        if not info["loop"]:
            out += data + gap
    for info, data in results:
        if info["loop"]:
            out += gap + data[-4 * SR:] + data[: 4 * SR] + gap
    return out


def _job(args):
    kind, index = args
    if kind == "sfx":
        return build_effect(sfx.EFFECTS[index])
    return build_track(music.TRACKS[index])


def _write_clip(args, info, data):
    wav = os.path.join(args.out, info["name"] + ".wav")
    ogg = os.path.join(args.out, info["name"] + ".ogg")
    write_wav(wav, data)
    if info["type"] == "music" or info["seconds"] > OGG_SECONDS:
        subprocess.run([args.encoder, wav, ogg, OGG_QUALITY], check=True)
        os.remove(wav)
        info["file"] = os.path.basename(ogg)
    else:
        if os.path.exists(ogg):
            os.remove(ogg)
        info["file"] = os.path.basename(wav)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "Sounds"))
    parser.add_argument("--only", nargs="*", default=None)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--preview", default=None)
    parser.add_argument("--encoder", default=os.path.join(here, "..", "..", "build", "default", "parapet-oggenc"))
    args = parser.parse_args()
    if not os.path.isfile(args.encoder):
        sys.exit(f"no Ogg encoder at {args.encoder}: build the parapet-oggenc target first")
    os.makedirs(args.out, exist_ok=True)

    jobs = [("music", i) for i, t in enumerate(music.TRACKS)] + [("sfx", i) for i, e in enumerate(sfx.EFFECTS)]
    names = [music.TRACKS[i][0] if k == "music" else sfx.EFFECTS[i][0] for k, i in jobs]
    selected = [j for j, n in zip(jobs, names) if args.only is None or n in args.only]
    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        results = pool.map(_job, selected, chunksize=1)

    built = {}
    for info, data in results:
        info["file"] = ""  # keeps the index's key order: name, ..., file, seconds
        info["seconds"] = round(len(data) / SR, 3)
        _write_clip(args, info, data)
        built[info["name"]] = info
        seam = _seam_ratio(data) if info["loop"] else 0.0
        print(f"{info['name']:<14} {info['seconds']:7.2f}s peak {20 * math.log10(peak(data)):6.2f} dBFS "
              f"rms {20 * math.log10(max(rms(data), 1e-9)):6.2f} dBFS" + (f" seam {seam:.4f}" if seam else ""))

    if args.preview:
        write_wav(args.preview, _preview(results))

    index_path = os.path.join(args.out, "sounds.json")
    old = {}
    if os.path.exists(index_path) and args.only is not None:
        with open(index_path) as f:
            old = {c["name"]: c for c in json.load(f).get("clips", [])}
    clips = [built.get(n) or old.get(n) for n in names if built.get(n) or old.get(n)]
    index = {
        "sampleRate": SR,
        "clips": clips,
        "aliases": sfx.ALIASES,
        "roles": sfx.ROLES,
        "music": {
            "home": [t[0] for t in music.TRACKS if t[2] == "home"],
            "game": [t[0] for t in music.TRACKS if t[2] == "game"],
        },
    }
    known = {c["name"] for c in clips}
    for name in list(sfx.ALIASES.values()) + list(sfx.ROLES.values()):
        if name not in known:
            sys.exit(f"soundgen: alias or role names an unknown clip: {name}")
    with open(index_path, "w") as f:
        json.dump(index, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
