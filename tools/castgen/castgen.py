#!/usr/bin/env python3
"""Writes the cast's skeletons (assets/skeletons/*.json) from parts and motion templates.

One unit is one world unit; the root bone sits at the feet. Art is flat vector shapes with a dark
outline, drawn in art units (100 per world unit, y down) and placed on bones like image regions.
Run: python3 tools/castgen/castgen.py [output folder]
"""
import json
import math
import os
import sys

OUTLINE = "#2b1d2e"
PPU = 100
STROKE = 5

# Enemy families of the character catalogue (typeAni) and the hero's fight-animation weapon names.
FAMILIES = ["goblin", "skeleton", "orc", "bat", "slime", "knight", "wolf", "mage", "golem", "dragon"]
WEAPONS = ["weapon00", "weapon01", "weapon02", "weapon03", "weapon04"]
WEAPON_VARIANTS = {"weapon00": 1, "weapon01": 5, "weapon02": 5, "weapon03": 4, "weapon04": 5}
FLOOR = 3.05


def fight_name(family, win, weapon):
    return f"{family}/{family}_{'win' if win else 'lose'}_{weapon}"


# ---------------------------------------------------------------- art helpers

def shade(hex_color, k):
    """Darker (k < 1) or lighter (k > 1) version of a #rrggbb colour."""
    h = hex_color.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    if k < 1:
        rgb = [int(c * k) for c in rgb]
    else:
        rgb = [int(c + (255 - c) * (k - 1)) for c in rgb]
    return "#" + "".join(f"{max(0, min(255, c)):02x}" for c in rgb)


def art(w, h, shapes):
    return {"size": [round(w * PPU), round(h * PPU)], "shapes": shapes}


def rrect(x, y, w, h, r, fill, stroke=OUTLINE, width=STROKE):
    return {"rect": [x, y, w, h], "radius": r, "fill": fill, "stroke": stroke, "width": width}


def ellipse(x, y, w, h, fill, stroke=OUTLINE, width=STROKE):
    s = {"ellipse": [x, y, w, h], "fill": fill}
    if stroke:
        s.update({"stroke": stroke, "width": width})
    return s


def circle(cx, cy, r, fill, stroke=None, width=STROKE):
    s = {"circle": [cx, cy, r], "fill": fill}
    if stroke:
        s.update({"stroke": stroke, "width": width})
    return s


def poly(points, fill, stroke=OUTLINE, width=STROKE):
    s = {"polygon": [list(p) for p in points], "fill": fill}
    if stroke:
        s.update({"stroke": stroke, "width": width})
    return s


def att(w, h, shapes, x=0.0, y=0.0, rotation=0.0, color=None):
    a = {"type": "shape", "x": round(x, 4), "y": round(y, 4), "width": w, "height": h,
         "art": art(w, h, shapes)}
    if rotation:
        a["rotation"] = rotation
    if color:
        a["color"] = color
    return a


# ---------------------------------------------------------------- body parts (art units, y down)

def limb(w, h, color, cuff=None):
    W, H = w * PPU, h * PPU
    shapes = [rrect(4, 4, W - 8, H - 8, (W - 8) / 2, color)]
    if cuff:
        shapes.append(rrect(4, H - 4 - (W - 8), W - 8, W - 8, (W - 8) / 2, cuff))
    return shapes


def torso(w, h, color, belt=None, trim=None):
    W, H = w * PPU, h * PPU
    shapes = [rrect(4, 4, W - 8, H - 8, 18, color)]
    if trim:
        shapes.append(poly([(W * 0.3, 6), (W * 0.5, H * 0.35), (W * 0.7, 6)], trim, None))
    if belt:
        shapes.append(rrect(4, H * 0.66, W - 8, H * 0.14, 4, belt))
        shapes.append(rrect(W * 0.42, H * 0.64, W * 0.16, H * 0.18, 3, "#f4d35e"))
    return shapes


def face(w, h, skin, eye="#2b1d2e", blush=True, mouth=True, eyes_x=(0.38, 0.68), eye_y=0.5, big=1.0):
    W, H = w * PPU, h * PPU
    shapes = [ellipse(4, 4, W - 8, H - 8, skin)]
    er = W * 0.07 * big
    for ex in eyes_x:
        shapes.append(circle(W * ex, H * eye_y, er, eye))
        shapes.append(circle(W * ex + er * 0.35, H * eye_y - er * 0.4, er * 0.35, "#ffffff"))
    if blush:
        shapes.append(circle(W * (eyes_x[0] - 0.1), H * (eye_y + 0.15), W * 0.06, "#f29ca3"))
        shapes.append(circle(W * (eyes_x[1] + 0.1), H * (eye_y + 0.15), W * 0.06, "#f29ca3"))
    if mouth:
        mx = (eyes_x[0] + eyes_x[1]) / 2
        shapes.append({"path": [["M", W * (mx - 0.07), H * (eye_y + 0.17)],
                                ["Q", W * mx, H * (eye_y + 0.26), W * (mx + 0.07), H * (eye_y + 0.17)]],
                       "stroke": eye, "width": 4})
    return shapes


# ---------------------------------------------------------------- skeleton assembly

class Rig:
    def __init__(self, name, width, height):
        self.doc = {"skeleton": {"name": name, "width": width, "height": height},
                    "bones": [], "slots": [], "skins": {"default": {}}, "events": {}, "animations": {}}

    def bone(self, name, parent=None, x=0.0, y=0.0, rotation=0.0, length=0.0, scaleX=1.0):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        for k, v, d in (("x", x, 0), ("y", y, 0), ("rotation", rotation, 0), ("length", length, 0),
                        ("scaleX", scaleX, 1)):
            if v != d:
                b[k] = round(v, 4)
        self.doc["bones"].append(b)

    def slot(self, name, bone, attachment=None):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        self.doc["slots"].append(s)

    def put(self, skin, slot, name, attachment):
        self.doc["skins"].setdefault(skin, {}).setdefault(slot, {})[name] = attachment

    def event(self, name, **values):
        self.doc["events"][name] = values

    def anim(self, name, a):
        self.doc["animations"][name] = a.build()

    def write(self, folder):
        path = os.path.join(folder, self.doc["skeleton"]["name"] + ".json")
        with open(path, "w") as f:
            json.dump(self.doc, f, separators=(",", ":"))
        return path


class Anim:
    """Keyframes by bone; translate values are offsets from the set-up pose."""

    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}
        self.events = []

    def rot(self, bone, *keys, curve=None):
        self._keys(bone, "rotate", [{"time": t, "value": v} for t, v in keys], curve)
        return self

    def move(self, bone, *keys, curve=None):
        self._keys(bone, "translate", [{"time": t, "x": round(x, 4), "y": round(y, 4)} for t, x, y in keys], curve)
        return self

    def scale(self, bone, *keys, curve=None):
        self._keys(bone, "scale", [{"time": t, "x": x, "y": y} for t, x, y in keys], curve)
        return self

    def rgba(self, slot, *keys):
        self.slots.setdefault(slot, {})["rgba"] = [{"time": t, "color": c} for t, c in keys]
        return self

    def show(self, slot, *keys):
        self.slots.setdefault(slot, {})["attachment"] = [{"time": t, "name": n} for t, n in keys]
        return self

    def ev(self, time, name, **values):
        e = {"time": round(time, 4), "name": name}
        e.update(values)
        self.events.append(e)
        return self

    def _keys(self, bone, kind, keys, curve):
        keys = [dict(k, time=round(k["time"], 4)) for k in keys]
        if curve:
            for k in keys[:-1]:
                k["curve"] = curve
        self.bones.setdefault(bone, {})[kind] = keys

    def build(self):
        a = {"duration": round(self.duration, 4)}
        if self.bones:
            a["bones"] = self.bones
        if self.slots:
            a["slots"] = self.slots
        if self.events:
            a["events"] = sorted(self.events, key=lambda e: e["time"])
        return a


def wave(duration, amplitude, phase=0.0, steps=4):
    """Keys of one smooth sine loop."""
    return [(duration * i / steps, round(amplitude * math.sin(2 * math.pi * i / steps + phase), 3))
            for i in range(steps + 1)]


EASE = [0.25, 0.1, 0.25, 1.0]

# ---------------------------------------------------------------- bipeds

BIPED = dict(hip=0.36, leg=(0.21, 0.38), leg_gap=0.11, torso=(0.56, 0.46), head=(0.66, 0.6),
             arm=(0.17, 0.34), shoulder=(0.3, 0.34), neck=0.44)


def biped_bones(rig, p, facing=1):
    rig.bone("root", scaleX=facing)
    rig.bone("hip", "root", y=p["hip"])
    rig.bone("leg_r", "hip", x=-p["leg_gap"], length=p["leg"][1])
    rig.bone("leg_l", "hip", x=p["leg_gap"], length=p["leg"][1])
    rig.bone("body", "hip", y=0.02)
    rig.bone("arm_r", "body", x=-p["shoulder"][0], y=p["shoulder"][1], length=p["arm"][1])
    rig.bone("head", "body", y=p["neck"])
    rig.bone("arm_l", "body", x=p["shoulder"][0], y=p["shoulder"][1], length=p["arm"][1])
    rig.bone("weapon", "arm_l", y=-p["arm"][1] + 0.06, rotation=70)
    rig.bone("eff", "root", y=0.7)


def biped_slots(rig):
    for s, b in (("arm_back", "arm_r"), ("leg_back", "leg_r"), ("leg_front", "leg_l"), ("body", "body"),
                 ("head", "head"), ("hat", "head"), ("weapon", "weapon"), ("arm_front", "arm_l"),
                 ("effect", "eff")):
        rig.slot(s, b, s if s not in ("weapon", "effect") else None)
    rig.doc["slots"][6]["attachment"] = "weapon"


def dress_biped(rig, skin, p, c):
    """c: skin, shirt, pants, shoes, hair colours and optional hat shapes."""
    lw, lh = p["leg"]
    aw, ah = p["arm"]
    tw, th = p["torso"]
    hw, hh = p["head"]
    rig.put(skin, "leg_back", "leg_back", att(lw, lh, limb(lw, lh, shade(c["pants"], 0.8), c["shoes"]), y=-lh / 2 + 0.02))
    rig.put(skin, "leg_front", "leg_front", att(lw, lh, limb(lw, lh, c["pants"], c["shoes"]), y=-lh / 2 + 0.02))
    rig.put(skin, "arm_back", "arm_back", att(aw, ah, limb(aw, ah, shade(c["shirt"], 0.8), c["skin"]), y=-ah / 2 + 0.04))
    rig.put(skin, "arm_front", "arm_front", att(aw, ah, limb(aw, ah, c["shirt"], c["skin"]), y=-ah / 2 + 0.04))
    rig.put(skin, "body", "body", att(tw, th, torso(tw, th, c["shirt"], c.get("belt"), c.get("trim")), y=th / 2 - 0.02))
    rig.put(skin, "head", "head", att(hw, hh, face(hw, hh, c["skin"], **c.get("face", {})), x=0.03, y=hh / 2 - 0.04))
    if c.get("hat"):
        rig.put(skin, "hat", "hat", att(hw + 0.06, hh * 0.7, c["hat"](hw + 0.06, hh * 0.7), x=0.02, y=hh * 0.78))


def hair_cap(color, band=None, feather=None):
    def draw(w, h):
        W, H = w * PPU, h * PPU
        shapes = [{"path": [["M", 6, H * 0.75], ["C", 6, 0, W - 6, 0, W - 6, H * 0.75],
                            ["L", W * 0.7, H * 0.55], ["L", W * 0.45, H * 0.7], ["L", W * 0.25, H * 0.55], ["Z"]],
                   "fill": color, "stroke": OUTLINE, "width": STROKE}]
        if band:
            shapes.append(rrect(6, H * 0.55, W - 12, H * 0.16, 6, band))
        if feather:
            shapes.append(ellipse(W * 0.1, 4, W * 0.2, H * 0.5, feather))
        return shapes
    return draw


def pointy_hat(color, brim):
    def draw(w, h):
        W, H = w * PPU, h * PPU
        return [poly([(W * 0.2, H * 0.8), (W * 0.55, 4), (W * 0.85, H * 0.8)], color),
                rrect(4, H * 0.72, W - 8, H * 0.2, 8, brim), circle(W * 0.55, 8, 8, "#f4d35e")]
    return draw


def helmet(color, plume=None):
    def draw(w, h):
        W, H = w * PPU, h * PPU
        shapes = []
        if plume:
            shapes.append(ellipse(W * 0.3, 2, W * 0.35, H * 0.4, plume))
        shapes += [{"path": [["M", 6, H * 0.95], ["C", 6, H * 0.05, W - 6, H * 0.05, W - 6, H * 0.95], ["Z"]],
                    "fill": color, "stroke": OUTLINE, "width": STROKE},
                   rrect(W * 0.55, H * 0.55, W * 0.4, H * 0.14, 4, "#1b1b2f")]
        return shapes
    return draw


def crown(color):
    def draw(w, h):
        W, H = w * PPU, h * PPU
        return [poly([(W * 0.2, H * 0.9), (W * 0.2, H * 0.35), (W * 0.35, H * 0.6), (W * 0.5, H * 0.25),
                      (W * 0.65, H * 0.6), (W * 0.8, H * 0.35), (W * 0.8, H * 0.9)], color),
                circle(W * 0.5, H * 0.7, 6, "#e84a5f")]
    return draw


# ---------------------------------------------------------------- weapons (held in the front hand, pointing along +x)

def weapon_art(kind, metal, grip, gem):
    if kind == "weapon00":  # a stick
        w, h = 0.62, 0.14
        return w, h, [rrect(4, 12, w * PPU - 8, h * PPU - 24, 8, "#a0703c"),
                      circle(w * PPU - 16, h * PPU / 2, 10, "#7a5230", OUTLINE)]
    if kind == "weapon01":  # sword
        w, h = 0.8, 0.22
        W, H = w * PPU, h * PPU
        return w, h, [rrect(4, H * 0.35, 18, H * 0.3, 4, grip),
                      rrect(18, 4, 8, H - 8, 3, "#f4d35e"),
                      poly([(26, H * 0.3), (W - 16, H * 0.3), (W - 4, H * 0.5), (W - 16, H * 0.7), (26, H * 0.7)], metal),
                      circle(22, H / 2, 4, gem)]
    if kind == "weapon02":  # axe
        w, h = 0.72, 0.46
        W, H = w * PPU, h * PPU
        return w, h, [rrect(4, H * 0.42, W - 20, H * 0.16, 5, grip),
                      {"path": [["M", W * 0.62, H * 0.45], ["C", W * 0.66, 4, W * 0.98, 4, W - 4, H * 0.2],
                                ["L", W - 4, H * 0.8], ["C", W * 0.98, H - 4, W * 0.66, H - 4, W * 0.62, H * 0.55], ["Z"]],
                       "fill": metal, "stroke": OUTLINE, "width": STROKE},
                      circle(W * 0.68, H / 2, 5, gem)]
    if kind == "weapon03":  # spear
        w, h = 1.0, 0.2
        W, H = w * PPU, h * PPU
        return w, h, [rrect(4, H * 0.4, W - 30, H * 0.2, 4, grip),
                      poly([(W - 34, H * 0.2), (W - 4, H * 0.5), (W - 34, H * 0.8)], metal),
                      rrect(W - 40, H * 0.3, 8, H * 0.4, 2, gem)]
    w, h = 0.82, 0.3  # staff
    W, H = w * PPU, h * PPU
    return w, h, [rrect(4, H * 0.4, W - 34, H * 0.2, 5, grip),
                  circle(W - 18, H / 2, 14, gem, OUTLINE),
                  circle(W - 22, H / 2 - 5, 4, "#ffffff")]


WEAPON_LOOKS = [  # metal, grip, gem per variant
    ("#cfd8dc", "#6d4c41", "#e84a5f"), ("#90caf9", "#37474f", "#4fc3f7"), ("#ffd54f", "#5d4037", "#66bb6a"),
    ("#b39ddb", "#263238", "#ab47bc"), ("#ef9a9a", "#3e2723", "#ffca28")]


def put_weapon(rig, skin, kind, look, x=0.26, rotation=0):
    w, h, shapes = weapon_art(kind, *look)
    rig.put(skin, "weapon", "weapon", att(w, h, shapes, x=x, rotation=rotation))


# ---------------------------------------------------------------- motion templates (shared by every biped)

def idle(duration=1.2, bob=0.025, arm=5, head=3):
    return (Anim(duration)
            .move("body", *[(t, 0, -abs(v)) for t, v in wave(duration, bob)], curve=EASE)
            .rot("head", *wave(duration, head, 0.5))
            .rot("arm_l", *wave(duration, arm))
            .rot("arm_r", *wave(duration, -arm)))


def idle_look(duration=2.4):
    return (Anim(duration)
            .rot("head", (0, 0), (0.5, 10), (1.1, 10), (1.5, -8), (2.0, -8), (duration, 0), curve=EASE)
            .move("body", (0, 0, 0), (duration / 2, 0, -0.02), (duration, 0, 0), curve=EASE)
            .rot("arm_l", (0, 0), (1.2, 8), (duration, 0)))


def idle_hop(duration=1.6):
    return (Anim(duration)
            .move("body", (0, 0, 0), (0.3, 0, -0.05), (0.5, 0, 0.12), (0.7, 0, 0), (duration, 0, 0), curve=EASE)
            .rot("arm_l", (0, 0), (0.5, 150), (0.9, 0), (duration, 0))
            .rot("arm_r", (0, 0), (0.5, -150), (0.9, 0), (duration, 0)))


def idle_weapon(variant=0, duration=1.4):
    lift = 40 + 15 * variant
    return (idle(duration, arm=0)
            .rot("arm_l", (0, lift), (duration / 2, lift + 8), (duration, lift), curve=EASE)
            .rot("weapon", (0, -20 - 10 * variant), (duration / 2, -10 - 10 * variant), (duration, -20 - 10 * variant)))


def run(duration=0.5):
    q = duration / 4
    return (Anim(duration)
            .rot("leg_l", (0, 35), (2 * q, -35), (duration, 35), curve=EASE)
            .rot("leg_r", (0, -35), (2 * q, 35), (duration, -35), curve=EASE)
            .rot("arm_l", (0, -40), (2 * q, 40), (duration, -40), curve=EASE)
            .rot("arm_r", (0, 40), (2 * q, -40), (duration, 40), curve=EASE)
            .rot("body", (0, -6), (duration, -6))
            .move("body", (0, 0, 0), (q, 0, 0.05), (2 * q, 0, 0), (3 * q, 0, 0.05), (duration, 0, 0))
            .ev(q, "step").ev(3 * q, "step"))


def held(duration, wiggle):
    return (Anim(duration)
            .rot("arm_l", (0, 160), (duration / 2, 170), (duration, 160))
            .rot("arm_r", (0, -160), (duration / 2, -170), (duration, -160))
            .rot("leg_l", *wave(duration, wiggle))
            .rot("leg_r", *wave(duration, -wiggle))
            .move("body", (0, 0, 0.03), (duration, 0, 0.03)))


def select_start():
    return (Anim(0.3).rot("arm_l", (0, 0), (0.3, 160)).rot("arm_r", (0, 0), (0.3, -160))
            .move("body", (0, 0, 0), (0.3, 0, 0.03)).scale("body", (0, 1, 1), (0.15, 0.9, 1.1), (0.3, 1, 1)))


def select_end():
    return (Anim(0.4).rot("arm_l", (0, 160), (0.2, 20), (0.4, 0)).rot("arm_r", (0, -160), (0.2, -20), (0.4, 0))
            .move("body", (0, 0, 0.03), (0.15, 0, -0.08), (0.4, 0, 0))
            .scale("body", (0, 1, 1), (0.15, 1.15, 0.85), (0.4, 1, 1)).ev(0.15, "land"))


def cheer(duration=0.9, weapon=False):
    a = (Anim(duration)
         .move("body", (0, 0, 0), (0.2, 0, -0.06), (0.4, 0, 0.18), (0.6, 0, 0), (duration, 0, 0), curve=EASE)
         .rot("arm_r", (0, 0), (0.4, -160), (0.7, -150), (duration, 0))
         .ev(0.4, "item"))
    if weapon:
        a.rot("arm_l", (0, 0), (0.4, 170), (0.7, 165), (duration, 60)).rot("weapon", (0, 0), (0.4, 20), (duration, -20))
    else:
        a.rot("arm_l", (0, 0), (0.4, 160), (0.7, 150), (duration, 0))
    return a


def bow(duration=1.2):
    return (Anim(duration).rot("body", (0, 0), (0.4, -25), (0.9, -25), (duration, 0), curve=EASE)
            .rot("head", (0, 0), (0.4, -10), (duration, 0)).rot("arm_l", (0, 0), (0.4, 60), (0.9, 60), (duration, 0))
            .ev(0.5, "love"))


def power_up(duration=1.0):
    return (Anim(duration).scale("body", (0, 1, 1), (0.3, 1.15, 1.15), (0.6, 1.2, 1.2), (duration, 1, 1), curve=EASE)
            .rot("arm_l", (0, 0), (0.3, 120), (0.6, 110), (duration, 0)).rot("arm_r", (0, 0), (0.3, -120), (0.6, -110), (duration, 0))
            .move("body", (0, 0, 0), (0.3, 0, 0.08), (duration, 0, 0)).ev(0.3, "power"))


def get_damage(duration=0.6):
    return (Anim(duration).rot("body", (0, 0), (0.1, 14), (0.35, 10), (duration, 0), curve=EASE)
            .rot("head", (0, 0), (0.1, 12), (duration, 0)).move("body", (0, 0, 0), (0.1, -0.08, 0), (duration, 0, 0))
            .rot("arm_l", (0, 0), (0.1, 60), (duration, 0)).rot("arm_r", (0, 0), (0.1, -60), (duration, 0))
            .rgba("body", (0, "FFFFFFFF"), (0.1, "FF8080FF"), (0.3, "FFFFFFFF")).ev(0.1, "hurt"))


def teleport(out):
    s0, s1 = (1, 0.1) if out else (0.1, 1)
    a = Anim(0.6).scale("hip", (0, s0, s0 if out else 1.6), (0.6, s1, 1.6 if out else 1), curve=EASE)
    a.rot("arm_l", (0, 0), (0.3, 160), (0.6, 0)).rot("arm_r", (0, 0), (0.3, -160), (0.6, 0))
    return a.ev(0.05, "tele")


def jump(dy):
    """The hip (and with it both legs) ends exactly dy units up or down, straight and upright."""
    if dy > 0:
        a = (Anim(1.0).move("hip", (0, 0, 0), (0.2, 0, -0.08), (0.55, 0, dy + 0.35), (0.8, 0, dy), (1.0, 0, dy), curve=EASE)
             .rot("arm_l", (0, 0), (0.2, -30), (0.5, 170), (0.8, 30), (1.0, 0))
             .rot("arm_r", (0, 0), (0.2, 30), (0.5, -170), (0.8, -30), (1.0, 0))
             .rot("leg_l", (0, 0), (0.5, -30), (0.8, 0)).rot("leg_r", (0, 0), (0.5, 20), (0.8, 0))
             .ev(0.22, "jump").ev(0.8, "land"))
    else:
        a = (Anim(0.9).move("hip", (0, 0, 0), (0.15, 0, -0.06), (0.35, 0, 0.25), (0.75, 0, dy), (0.9, 0, dy))
             .rot("arm_l", (0, 0), (0.35, 150), (0.75, 40), (0.9, 0)).rot("arm_r", (0, 0), (0.35, -150), (0.75, -40), (0.9, 0))
             .scale("body", (0, 1, 1), (0.75, 1, 1), (0.8, 1.12, 0.88), (0.9, 1, 1))
             .ev(0.17, "jump").ev(0.75, "land"))
    return a


def door(sign):
    return (Anim(0.6).scale("body", (0, 1, 1), (0.25, 0.8, 1.05), (0.6, 1, 1), curve=EASE)
            .rot("body", (0, 0), (0.25, -8 * sign), (0.6, 0)).rot("arm_l", (0, 0), (0.25, 90), (0.6, 0))
            .ev(0.25, "door"))


def win_dance(kind):
    if kind == 0:
        return (Anim(1.0).move("body", (0, 0, 0), (0.25, 0, 0.2), (0.5, 0, 0), (0.75, 0, 0.2), (1.0, 0, 0), curve=EASE)
                .rot("arm_l", (0, 150), (0.5, 170), (1.0, 150)).rot("arm_r", (0, -150), (0.5, -170), (1.0, -150)))
    if kind == 1:
        return (Anim(1.2).rot("body", (0, -8), (0.6, 8), (1.2, -8), curve=EASE)
                .rot("arm_l", (0, 120), (0.3, 160), (0.6, 120), (0.9, 160), (1.2, 120))
                .rot("arm_r", (0, -30), (0.6, -60), (1.2, -30)).rot("head", (0, -6), (0.6, 6), (1.2, -6)))
    # A back flip: the hip carries the legs round with the body.
    return (Anim(1.0).rot("hip", (0, 0), (0.15, 0), (0.65, 360), (1.0, 360), curve=EASE)
            .move("hip", (0, 0, 0), (0.15, 0, -0.05), (0.4, 0, 0.55), (0.65, 0, 0), (1.0, 0, 0))
            .rot("arm_l", (0, 90), (0.4, 170), (1.0, 90)).rot("arm_r", (0, -90), (0.4, -170), (1.0, -90)))


def lose_fall(kind):
    d = 1.2
    a = (Anim(d).rot("body", (0, 0), (0.4, 20 if kind == 0 else -20), (0.9, 85 if kind == 0 else -85), (d, 85 if kind == 0 else -85), curve=EASE)
         .move("hip", (0, 0, 0), (0.9, 0, -0.25), (d, 0, -0.25))
         .rot("leg_l", (0, 0), (0.9, 70 if kind == 0 else -60), (d, 70 if kind == 0 else -60))
         .rot("leg_r", (0, 0), (0.9, 50 if kind == 0 else -80), (d, 50 if kind == 0 else -80))
         .rot("arm_l", (0, 0), (0.9, 150), (d, 150)).rot("head", (0, 0), (0.9, 20), (d, 20)).ev(0.9, "fall"))
    return a


# Attack arm motion per weapon name: (wind-up arm angle, strike arm angle, weapon angle at strike).
STRIKES = {"weapon00": (150, -30, 0), "weapon01": (160, -40, 10), "weapon02": (175, -60, 30),
           "weapon03": (80, 80, -80), "weapon04": (140, 100, -40)}
# Heavier families take more hits and longer fights.
FAMILY_HITS = {"goblin": 1, "skeleton": 1, "orc": 2, "bat": 1, "slime": 1, "knight": 2, "wolf": 1,
               "mage": 1, "golem": 2, "dragon": 3}
FIGHT_GAP = 0.6     # hero and enemy step apart by this much from the shared standing point
WIN_TRAVEL = 0.6    # the hero ends where the enemy stood
LOSE_TRAVEL = -0.9  # knocked back


def hero_fight(family, weapon, win):
    hits = FAMILY_HITS[family]
    up, down, wpn = STRIKES[weapon]
    t = 0.3
    a = Anim(0)
    hip = [(0, 0, 0), (0.15, -FIGHT_GAP, 0.12), (0.3, -FIGHT_GAP, 0)]
    arm = [(0, 0), (0.3, 0)]
    weap = [(0, 0), (0.3, 0)]
    for i in range(hits):
        hip += [(t + 0.15, -0.1, 0.12), (t + 0.25, 0.05, 0)]
        arm += [(t + 0.15, up), (t + 0.25, down)]
        weap += [(t + 0.15, -wpn), (t + 0.25, wpn)]
        a.ev(t + 0.25, "hit_" + weapon)
        t += 0.25
        if i < hits - 1:
            hip += [(t + 0.2, -0.35, 0)]
            arm += [(t + 0.2, 30)]
            weap += [(t + 0.2, 0)]
            t += 0.2
    if win:
        hip += [(t + 0.35, WIN_TRAVEL, 0.2), (t + 0.55, WIN_TRAVEL, 0), (t + 0.7, WIN_TRAVEL, 0)]
        arm += [(t + 0.35, 160), (t + 0.55, 0), (t + 0.7, 0)]
        weap += [(t + 0.55, 0)]
        a.ev(t + 0.55, "land")
        end = t + 0.7
    else:
        # The enemy answers: the hero is thrown back and ends down.
        hip += [(t + 0.3, 0, 0), (t + 0.45, LOSE_TRAVEL * 0.6, 0.35), (t + 0.75, LOSE_TRAVEL, -0.25), (t + 1.0, LOSE_TRAVEL, -0.25)]
        arm += [(t + 0.3, 20), (t + 0.45, 150), (t + 1.0, 150)]
        weap += [(t + 1.0, 0)]
        a.rot("body", (0, 0), (t + 0.3, 0), (t + 0.45, 30), (t + 0.75, 85), (t + 1.0, 85))
        a.rot("leg_l", (0, 0), (t + 0.75, 70), (t + 1.0, 70)).rot("leg_r", (0, 0), (t + 0.75, 50), (t + 1.0, 50))
        a.rgba("body", (0, "FFFFFFFF"), (t + 0.3, "FFFFFFFF"), (t + 0.4, "FF8080FF"), (t + 0.6, "FFFFFFFF"))
        # The fall is heard from the loser pose playing under the overlay.
        a.ev(t + 0.32, "hurt")
        end = t + 1.0
    a.duration = round(end, 3)
    a.move("hip", *hip)
    a.rot("arm_l", *arm)
    a.rot("weapon", *weap)
    a.rot("arm_r", (0, 0), (0.3, -40), (end, -20))
    a.ev(0.05, "whoosh")
    return a


def enemy_fight(family, weapon, hero_wins):
    """The enemy's side of the same fight, in its own facing space (forward = +x)."""
    ref = hero_fight(family, weapon, hero_wins)
    end = ref.duration
    hits = [e["time"] for e in ref.events if e["name"].startswith("hit_")]
    a = Anim(end)
    body = [(0, 0, 0), (0.15, -FIGHT_GAP, 0.1), (0.3, -FIGHT_GAP, 0)]
    rot = [(0, 0), (0.3, 0)]
    for t in hits:
        body += [(t, -FIGHT_GAP - 0.12, 0.05), (t + 0.12, -FIGHT_GAP, 0)]
        rot += [(t, 18), (t + 0.12, 4)]
    last = hits[-1] + 0.12
    if hero_wins:
        body += [(last + 0.3, -FIGHT_GAP - 0.25, -0.2), (end, -FIGHT_GAP - 0.25, -0.3)]
        rot += [(last + 0.3, 80), (end, 88)]
        a.ev(last + 0.1, "die")
    else:
        body += [(last + 0.15, -0.25, 0.1), (last + 0.3, 0.1, 0), (end - 0.25, -FIGHT_GAP, 0), (end, 0, 0)]
        rot += [(last + 0.15, -10), (last + 0.3, -25), (end - 0.25, 0), (end, 0)]
        a.rot("arm_l", (0, 0), (last, 0), (last + 0.15, 150), (last + 0.3, -40), (end, 0))
        a.ev(last + 0.3, "enemy_hit")
    a.move("hip", *body)
    a.rot("body", *rot)
    return a


# ---------------------------------------------------------------- the hero

HERO_SKINS = [  # skin, shirt, pants, shoes, hair/hat
    dict(skin="#f6c9a0", shirt="#3d7dd8", pants="#2f3e6b", shoes="#5b3a29", belt="#7a4b2a", hat=hair_cap("#8a4b24")),
    dict(skin="#f6c9a0", shirt="#d8463d", pants="#5a2d2d", shoes="#2b2b2b", belt="#f4d35e", hat=hair_cap("#f4d35e")),
    dict(skin="#e0a77c", shirt="#3fa34d", pants="#5b4636", shoes="#3a2a20", belt="#7a4b2a", hat=pointy_hat("#2e7d32", "#1b5e20")),
    dict(skin="#f6c9a0", shirt="#8e5bd6", pants="#3b2a5e", shoes="#222222", trim="#f4d35e", hat=pointy_hat("#6a1b9a", "#4a148c")),
    dict(skin="#c98e5e", shirt="#f08a24", pants="#4e342e", shoes="#3e2723", belt="#3e2723", hat=hair_cap("#2b1d2e", band="#e84a5f")),
    dict(skin="#f6c9a0", shirt="#9aa5b1", pants="#5f6b77", shoes="#37474f", trim="#cfd8dc", hat=helmet("#b0bec5", "#e84a5f")),
    dict(skin="#f6c9a0", shirt="#ef6fa8", pants="#7b2a57", shoes="#4a1c36", belt="#ffffff", hat=hair_cap("#ff8fb8", band="#ffffff")),
    dict(skin="#8d5a3b", shirt="#f4d35e", pants="#2f6b4f", shoes="#1e3d2f", belt="#2f6b4f", hat=crown("#f4d35e")),
    dict(skin="#f6c9a0", shirt="#222831", pants="#393e46", shoes="#111111", trim="#e84a5f", hat=hair_cap("#222831", band="#e84a5f")),
    dict(skin="#f6c9a0", shirt="#20b2aa", pants="#0f5e59", shoes="#083d3a", belt="#f4d35e", hat=hair_cap("#d35400", feather="#f4d35e")),
    dict(skin="#e8b892", shirt="#ffffff", pants="#d4af37", shoes="#8b6914", trim="#d4af37", hat=crown("#d4af37")),
]


def build_hero():
    rig = Rig("hero", 1.2, 1.45)
    p = BIPED
    biped_bones(rig, p)
    biped_slots(rig)
    dress_biped(rig, "default", p, HERO_SKINS[0])
    for i, c in enumerate(HERO_SKINS):
        dress_biped(rig, f"skin/skin_{i:02d}", p, c)
    put_weapon(rig, "default", "weapon00", WEAPON_LOOKS[0])
    put_weapon(rig, "weapon/weapon00_0", "weapon00", WEAPON_LOOKS[0])
    for w in WEAPONS[1:]:
        for v in range(WEAPON_VARIANTS[w]):
            put_weapon(rig, f"weapon/{w}_{v}", w, WEAPON_LOOKS[v])
    for e in ["step", "item", "love", "power", "hurt", "tele", "jump", "land", "door", "fall", "whoosh", "kick"] + \
            ["hit_" + w for w in WEAPONS]:
        rig.event(e)
    rig.anim("idle_0", idle())
    rig.anim("idle_1", idle_look())
    rig.anim("idle_2", idle_hop())
    for w in WEAPONS:
        rig.anim("idle_" + w, idle_weapon(0))
        rig.anim("idle_" + w + "_2", idle_weapon(1))
    rig.anim("run", run())
    rig.anim("select_start", select_start())
    rig.anim("select", held(0.6, 25))
    rig.anim("select_end", select_end())
    rig.anim("get_item", cheer())
    rig.anim("get_item_weapon", cheer(weapon=True))
    rig.anim("save_princess", bow())
    rig.anim("power", power_up())
    rig.anim("get_damage", get_damage())
    rig.anim("tele_before", teleport(True))
    rig.anim("tele_after", teleport(False))
    rig.anim("jump_up", jump(FLOOR))
    rig.anim("jump_down", jump(-FLOOR))
    rig.anim("door_right", door(1))
    rig.anim("door_left", door(-1))
    for k in range(3):
        rig.anim(f"win_{k}", win_dance(k))
    for k in range(2):
        rig.anim(f"lose_{k}", lose_fall(k))
    # The showcase: a dance, the kick (in two parts), the tumble and the landing.
    rig.anim("dance", win_dance(1))
    rig.anim("drop_start_1", Anim(0.5).rot("body", (0, 0), (0.5, 25)).move("body", (0, 0, 0), (0.5, -0.1, 0.05)).ev(0.4, "kick"))
    rig.anim("drop_start_2", Anim(0.4).rot("body", (0, 25), (0.4, 120)).move("hip", (0, 0, 0), (0.4, 0, 0.3)))
    rig.anim("drop", Anim(0.6).rot("hip", (0, 0), (0.3, 180), (0.6, 360)).rot("arm_l", (0, 150), (0.6, 150)).rot("arm_r", (0, -150), (0.6, -150)))
    # Landing from the tumble: a squash on touch-down, a small rebound, then the standing pose.
    rig.anim("drop_end", Anim(0.7).scale("body", (0, 1.1, 0.8), (0.15, 1.15, 0.78), (0.4, 0.95, 1.06), (0.7, 1, 1), curve=EASE)
             .move("hip", (0, 0, -0.12), (0.15, 0, -0.14), (0.4, 0, 0.03), (0.7, 0, 0), curve=EASE)
             .rot("arm_l", (0, 150), (0.4, 40), (0.7, 0)).rot("arm_r", (0, -150), (0.4, -40), (0.7, 0)).ev(0.0, "land"))
    for fam in FAMILIES:
        for w in WEAPONS:
            rig.anim(fight_name(fam, True, w), hero_fight(fam, w, True))
            rig.anim(fight_name(fam, False, w), hero_fight(fam, w, False))
    return rig


# ---------------------------------------------------------------- enemies

def horns(color):
    def draw(w, h):
        W, H = w * PPU, h * PPU
        return [poly([(W * 0.1, H), (W * 0.05, 4), (W * 0.3, H * 0.8)], color),
                poly([(W * 0.9, H), (W * 0.95, 4), (W * 0.7, H * 0.8)], color)]
    return draw


def ears(color):
    def draw(w, h):
        W, H = w * PPU, h * PPU
        return [poly([(W * 0.05, H * 0.95), (4, H * 0.2), (W * 0.35, H * 0.85)], color),
                poly([(W * 0.95, H * 0.95), (W - 4, H * 0.2), (W * 0.65, H * 0.85)], color)]
    return draw


BIPED_ENEMIES = {
    # family: (proportions scale, variants [(skin, shirt, pants, shoes)], hat, face options, weapon kind)
    "goblin": (0.9, [("#7cc35b", "#8d6e63", "#5d4037", "#3e2723"), ("#9ccc65", "#6d8b3a", "#4e342e", "#3e2723"),
                     ("#5fa845", "#b71c1c", "#3e2723", "#212121"), ("#4b8b3b", "#4a148c", "#311b92", "#1a1a1a")],
               ears, dict(eye="#b71c1c"), "weapon01"),
    "skeleton": (1.0, [("#eeeeee", "#bdbdbd", "#9e9e9e", "#757575"), ("#f5f0e1", "#8d6e63", "#6d4c41", "#4e342e"),
                       ("#e0e0e0", "#455a64", "#37474f", "#263238"), ("#fff8e1", "#7b1fa2", "#4a148c", "#311b92")],
                 None, dict(eye="#2b1d2e", blush=False), "weapon01"),
    "orc": (1.2, [("#8bc34a", "#6d4c41", "#4e342e", "#3e2723"), ("#689f38", "#795548", "#3e2723", "#212121"),
                  ("#9e9d24", "#b71c1c", "#4e342e", "#212121"), ("#558b2f", "#37474f", "#263238", "#111111")],
            horns("#fff3e0"), dict(eye="#3e2723"), "weapon02"),
    "knight": (1.1, [("#90a4ae", "#37474f", "#263238", "#111111")], helmet("#455a64", "#b71c1c"), dict(eye="#e53935", blush=False), "weapon01"),
    "mage": (1.0, [("#b39ddb", "#4527a0", "#311b92", "#1a1a1a")], pointy_hat("#311b92", "#1a237e"), dict(eye="#ffeb3b", blush=False), "weapon04"),
    "golem": (1.35, [("#9e9e9e", "#757575", "#616161", "#424242")], None, dict(eye="#4fc3f7", blush=False, mouth=False), None),
}


def build_biped_enemy(family):
    k, variants, hat, face_opts, weapon_kind = BIPED_ENEMIES[family]
    p = dict(BIPED)
    p = {key: (tuple(v * k for v in val) if isinstance(val, tuple) else val * k) for key, val in p.items()}
    rig = Rig(family, 1.2 * k, 1.45 * k)
    biped_bones(rig, p, facing=-1)
    biped_slots(rig)
    for i, (sk, shirt, pants, shoes) in enumerate(variants):
        hat_draw = hat(shade(sk, 0.85)) if hat in (ears, horns) else hat
        c = dict(skin=sk, shirt=shirt, pants=pants, shoes=shoes, belt=shade(shirt, 0.6), face=face_opts, hat=hat_draw)
        dress_biped(rig, "default" if i == 0 else f"skin_{i}", p, c)
        if i == 0:
            dress_biped(rig, "skin_0", p, c)
    if weapon_kind:
        put_weapon(rig, "weapon/" + family, weapon_kind, ("#9e9e9e", "#4e342e", "#e84a5f"), x=0.26 * k)
    return rig


def blob_enemy(family):
    """Bat, slime, wolf and dragon: same bone names, their own shapes."""
    rig = Rig(family, 1.3, 1.3)
    rig.bone("root", scaleX=-1)
    hip_y = {"bat": 0.75, "slime": 0.0, "wolf": 0.38, "dragon": 0.55}[family]
    rig.bone("hip", "root", y=hip_y)
    rig.bone("leg_r", "hip", x=-0.25)
    rig.bone("leg_l", "hip", x=0.22)
    rig.bone("body", "hip")
    rig.bone("arm_r", "body", x=-0.1, y=0.25)
    rig.bone("head", "body", x=0.3 if family in ("wolf", "dragon") else 0, y=0.35 if family != "slime" else 0.3)
    rig.bone("arm_l", "body", x=0.1, y=0.25)
    rig.bone("weapon", "arm_l")
    rig.bone("eff", "root", y=0.6)
    for s, b in (("arm_back", "arm_r"), ("leg_back", "leg_r"), ("leg_front", "leg_l"), ("body", "body"),
                 ("head", "head"), ("hat", "head"), ("weapon", "weapon"), ("arm_front", "arm_l"), ("effect", "eff")):
        rig.slot(s, b, s if s not in ("weapon", "effect") else None)
    if family == "bat":
        col, wing = "#5e35b1", "#4527a0"
        rig.put("default", "body", "body", att(0.5, 0.45, [ellipse(4, 4, 42, 37, col)], y=0.1))
        rig.put("default", "head", "head", att(0.5, 0.42, face(0.5, 0.42, "#7e57c2", eye="#ffeb3b", blush=False) + ears(col)(0.5, 0.2), y=0.05))
        wing_shape = lambda w, h: [poly([(4, h * PPU * 0.2), (w * PPU - 4, 4), (w * PPU * 0.75, h * PPU * 0.6), (w * PPU * 0.5, h * PPU - 4), (w * PPU * 0.25, h * PPU * 0.65)], wing)]
        rig.put("default", "arm_front", "arm_front", att(0.6, 0.4, wing_shape(0.6, 0.4), x=0.25, y=0.05))
        rig.put("default", "arm_back", "arm_back", att(0.6, 0.4, wing_shape(0.6, 0.4), x=-0.25, y=0.05, rotation=0, color="C0C0C0FF"))
        rig.doc["skins"]["default"]["arm_back"]["arm_back"]["scaleX"] = -1
    elif family == "slime":
        rig.put("default", "body", "body", att(0.9, 0.7, [{"path": [["M", 6, 64], ["C", 6, 10, 84, 10, 84, 64], ["L", 84, 64], ["C", 84, 70, 6, 70, 6, 64], ["Z"]], "fill": "#4dd0a8", "stroke": OUTLINE, "width": STROKE}, ellipse(18, 18, 18, 10, "#b2f5e0", None)], y=0.32))
        rig.put("default", "head", "head", att(0.5, 0.3, face(0.5, 0.3, "#4dd0a800", eye="#1b5e20", blush=True)[1:], y=0.0))
    elif family == "wolf":
        col = "#78909c"
        rig.put("default", "body", "body", att(0.85, 0.42, [rrect(4, 4, 77, 34, 17, col), poly([(4, 12), (-0, 0), (14, 8)], col)], x=-0.05, y=0.1))
        rig.put("default", "head", "head", att(0.48, 0.42, [ellipse(4, 6, 36, 34, col), rrect(26, 22, 20, 16, 6, shade(col, 1.3)), circle(36, 18, 4, "#ffeb3b"), circle(44, 26, 3, OUTLINE)] + ears(shade(col, 0.8))(0.3, 0.16), x=0.05, y=0.0))
        for s, x in (("leg_front", 0.0), ("leg_back", 0.0)):
            rig.put("default", s, s, att(0.13, 0.36, limb(0.13, 0.36, shade(col, 0.85) if s == "leg_back" else col, "#455a64"), x=x, y=-0.18))
    else:  # dragon
        col = "#d84315"
        rig.put("default", "body", "body", att(1.0, 0.8, [ellipse(4, 4, 92, 72, col), ellipse(30, 30, 50, 44, "#ffcc80", None)], y=0.25))
        rig.put("default", "head", "head", att(0.62, 0.5, [ellipse(4, 4, 54, 42, col), rrect(34, 24, 26, 18, 8, shade(col, 1.2)), circle(28, 18, 6, "#ffeb3b"), circle(29, 18, 3, OUTLINE)] + horns("#fff3e0")(0.4, 0.2), x=0.12, y=0.3))
        wing = lambda: [poly([(4, 50), (30, 4), (80, 10), (60, 40), (40, 60)], "#bf360c")]
        rig.put("default", "arm_back", "arm_back", att(0.85, 0.65, wing(), x=-0.15, y=0.3))
        rig.put("default", "arm_front", "arm_front", att(0.45, 0.2, [rrect(4, 4, 37, 12, 6, col)], x=0.15, y=-0.05))
        for s in ("leg_front", "leg_back"):
            rig.put("default", s, s, att(0.22, 0.5, limb(0.22, 0.5, shade(col, 0.8) if s == "leg_back" else col, "#ffcc80"), y=-0.25))
    for i in range(1):
        rig.doc["skins"].setdefault(f"skin_{i}", {})
    return rig


def enemy_anims(rig, family):
    for e in ("hit", "die", "enemy_hit", "flap"):
        rig.event(e)
    if family == "bat":
        flap = Anim(0.4).rot("arm_l", (0, 30), (0.2, -30), (0.4, 30)).rot("arm_r", (0, -30), (0.2, 30), (0.4, -30)).move("body", (0, 0, 0), (0.2, 0, 0.08), (0.4, 0, 0)).ev(0.0, "flap")
        rig.anim("idle", flap)
    elif family == "slime":
        rig.anim("idle", Anim(1.0).scale("body", (0, 1, 1), (0.5, 1.1, 0.9), (1.0, 1, 1), curve=EASE))
    else:
        rig.anim("idle", idle(1.3, arm=6))
    for w in WEAPONS:
        rig.anim(fight_name(family, True, w), enemy_fight(family, w, True))
        rig.anim(fight_name(family, False, w), enemy_fight(family, w, False))


def build_enemies():
    rigs = []
    for fam in FAMILIES:
        rig = build_biped_enemy(fam) if fam in BIPED_ENEMIES else blob_enemy(fam)
        enemy_anims(rig, fam)
        rigs.append(rig)
    return rigs


# ---------------------------------------------------------------- princess and the showcase girl

def gown(color, trim):
    def draw(w, h):
        W, H = w * PPU, h * PPU
        return [poly([(W * 0.3, 4), (W * 0.7, 4), (W - 4, H - 4), (4, H - 4)], color), rrect(W * 0.25, H * 0.3, W * 0.5, 8, 4, trim)]
    return draw


def long_hair(color):
    def draw(w, h):
        W, H = w * PPU, h * PPU
        return [{"path": [["M", 6, H * 0.95], ["C", 0, 0, W, 0, W - 6, H * 0.95], ["L", W * 0.8, H * 0.5],
                          ["L", W * 0.2, H * 0.5], ["Z"]], "fill": color, "stroke": OUTLINE, "width": STROKE}]
    return draw


def build_lady(name, colors, extra_anims):
    rig = Rig(name, 1.1, 1.45)
    p = dict(BIPED)
    biped_bones(rig, p, facing=-1)
    biped_slots(rig)
    rig.slot("chains", "body")
    c = dict(skin="#f8d5b8", shirt=colors[0], pants=colors[0], shoes=colors[1], trim=colors[1], face=dict(big=1.25), hat=colors[2])
    dress_biped(rig, "default", p, c)
    rig.put("default", "body", "body", att(0.62, 0.75, gown(colors[0], colors[1])(0.62, 0.75), y=0.05))
    for e in ("love", "kick", "rattle", "chain_break"):
        rig.event(e)
    extra_anims(rig)
    return rig


def princess_anims(rig):
    rig.put("default", "chains", "chains", att(0.7, 0.5, [rrect(4, 10, 62, 12, 6, "#9e9e9e"), rrect(4, 30, 62, 12, 6, "#9e9e9e"), rrect(26, 18, 18, 22, 4, "#616161")], y=0.25))
    rig.doc["slots"][-1]["attachment"] = "chains"
    rig.anim("idle", idle(1.6, arm=4))
    rig.anim("unlock", Anim(1.0).show("chains", (0.5, None)).rgba("chains", (0, "FFFFFFFF"), (0.5, "FFFFFF00"))
             .move("body", (0, 0, 0), (0.5, 0, 0.15), (1.0, 0, 0), curve=EASE).ev(0.5, "chain_break"))
    rig.anim("happy", win_dance(0).show("chains", (0, None)))
    rig.anim("need_key", Anim(1.0).rot("head", (0, 0), (0.25, 12), (0.5, -12), (0.75, 12), (1.0, 0))
             .rot("arm_l", (0, 0), (0.3, 120), (0.7, 120), (1.0, 0)).ev(0.2, "rattle"))


def girl_anims(rig):
    rig.anim("idle", idle(1.2, arm=8))
    rig.anim("kick", Anim(1.0).rot("leg_l", (0, 0), (0.4, -20), (0.6, 100), (0.8, 100), (1.0, 0), curve=EASE)
             .rot("body", (0, 0), (0.4, 10), (0.6, -15), (1.0, 0)).ev(0.6, "kick"))


# ---------------------------------------------------------------- screens: tutorial hand, rewards, lights

def build_hand():
    rig = Rig("hand", 0.9, 1.1)
    rig.bone("root")
    # The fingertip rests on the root, where the tap ring grows.
    rig.bone("hand", "root", x=-0.02, y=0.0)
    rig.bone("ring", "root")
    rig.slot("ring_eff", "ring")
    rig.slot("hand", "hand", "hand")
    W, H = 60, 90
    hand = [rrect(18, 4, 16, 50, 8, "#ffe0c4"), rrect(8, 40, 44, 46, 16, "#ffe0c4"), rrect(34, 34, 12, 24, 6, "#ffe0c4"),
            rrect(44, 40, 12, 22, 6, "#ffe0c4")]
    rig.put("default", "hand", "hand", att(0.6, 0.9, hand, x=0.05, y=-0.3))
    rig.put("default", "ring_eff", "ring", att(0.5, 0.5, [circle(25, 25, 20, "#ffffff00", "#ffffff", 5)]))
    rig.anim("idle", Anim(1.0).move("hand", (0, 0, 0), (0.5, 0, 0.05), (1.0, 0, 0), curve=EASE))
    rig.anim("tap", Anim(0.8).move("hand", (0, 0, 0), (0.2, 0, -0.08), (0.4, 0, 0), (0.8, 0, 0))
             .scale("hand", (0, 1, 1), (0.2, 0.92, 0.92), (0.4, 1, 1))
             .show("ring_eff", (0, None), (0.2, "ring"), (0.7, None))
             .scale("ring", (0.2, 0.3, 0.3), (0.7, 1.4, 1.4)).rgba("ring_eff", (0.2, "FFFFFFFF"), (0.7, "FFFFFF00")))
    return rig


def coin_art(r=0.22):
    R = r * PPU
    return [circle(R + 2, R + 2, R - 2, "#f4c542", OUTLINE), circle(R + 2, R + 2, R * 0.6, "#ffdf70", None),
            rrect(R - 4, R * 0.55, 10, R * 0.9, 4, "#e0a800")]


def gem_art():
    return [poly([(12, 4), (38, 4), (48, 18), (25, 46), (2, 18)], "#4fc3f7"), poly([(12, 4), (25, 18), (38, 4)], "#b3e5fc", None),
            poly([(2, 18), (48, 18), (25, 46)], "#29b6f6", None)]


def chest_art(body, band):
    return [rrect(6, 34, 88, 52, 8, body), rrect(6, 34, 88, 10, 4, band), rrect(42, 44, 16, 18, 4, "#f4d35e")]


def lid_art(body, band):
    return [{"path": [["M", 6, 40], ["C", 6, 0, 94, 0, 94, 40], ["Z"]], "fill": body, "stroke": OUTLINE, "width": STROKE},
            rrect(6, 30, 88, 10, 4, band)]


def build_rewards():
    rig = Rig("ui_rewards", 1.2, 1.2)
    rig.bone("root")
    rig.bone("item", "root", y=0.4)
    rig.bone("lid", "item", y=0.2)
    rig.bone("shine", "root", y=0.45)
    rig.slot("shine_eff", "shine")
    rig.slot("item", "item")
    pops = [(-0.3, 0.48), (0.0, 0.6), (0.32, 0.5)]
    for i in range(len(pops)):
        rig.bone(f"pop{i}", "root", y=0.5)
        rig.slot(f"pop{i}", f"pop{i}")
    rig.slot("lid", "lid")
    rig.put("default", "shine_eff", "shine", att(1.2, 1.2, [circle(60, 60, 58, "#fff59d")], color="FFFFFF60"))
    rig.put("default", "item", "coin", att(0.46, 0.46, coin_art()))
    rig.put("default", "item", "gem", att(0.5, 0.5, gem_art()))
    pile = coin_art(0.2)
    rig.put("default", "item", "pile_coin", att(0.9, 0.6, [dict(s) for s in pile] + [
        dict(circle(60, 30, 18, "#f4c542", OUTLINE)), dict(circle(30, 32, 18, "#f4c542", OUTLINE))]))
    rig.put("default", "item", "pile_gem", att(0.9, 0.6, gem_art() + [poly([(52, 12), (72, 12), (80, 22), (62, 44), (44, 22)], "#81d4fa")]))
    rig.put("default", "item", "chest_gold", att(1.0, 0.9, chest_art("#a1662f", "#f4c542"), y=-0.05))
    rig.put("default", "item", "chest_gem", att(1.0, 0.9, chest_art("#5e35b1", "#4fc3f7"), y=-0.05))
    for i in range(len(pops)):
        rig.put("default", f"pop{i}", "coin", att(0.36, 0.36, coin_art(0.17)))
        rig.put("default", f"pop{i}", "gem", att(0.4, 0.4, gem_art()))
    rig.put("default", "lid", "lid_gold", att(1.0, 0.45, lid_art("#a1662f", "#f4c542"), y=0.05))
    rig.put("default", "lid", "lid_gem", att(1.0, 0.45, lid_art("#5e35b1", "#4fc3f7"), y=0.05))

    def bob(item, lid=None, shine=True):
        a = Anim(1.2).show("item", (0, item)).move("item", (0, 0, 0), (0.6, 0, 0.06), (1.2, 0, 0), curve=EASE)
        a.show("lid", (0, lid)).show("shine_eff", (0, "shine" if shine else None))
        return a.rot("shine", (0, 0), (1.2, -90))

    rig.anim("coin_idle", bob("coin"))
    rig.anim("gem_idle", bob("gem"))
    rig.anim("pcoin_idle", bob("pile_coin"))
    rig.anim("pgem_idle", bob("pile_gem"))
    rig.anim("chest_gold", bob("chest_gold", "lid_gold", False).rot("lid", (0, 0), (0.3, 4), (0.6, -4), (0.9, 4), (1.2, 0)))
    rig.anim("chest_gem", bob("chest_gem", "lid_gem", False).rot("lid", (0, 0), (0.3, 4), (0.6, -4), (0.9, 4), (1.2, 0)))
    for kind in ("gold", "gem"):
        rig.anim(f"chest_{kind}_open", Anim(1.0).show("item", (0, f"chest_{kind}")).show("lid", (0, f"lid_{kind}"))
                 .show("shine_eff", (0, None), (0.4, "shine")).rot("lid", (0, 0), (0.3, -8), (0.5, 35), (1.0, 35))
                 .move("lid", (0, 0, 0), (0.5, -0.15, 0.2), (1.0, -0.15, 0.2)).scale("shine", (0.4, 0.2, 0.2), (1.0, 1, 1)))
    # The victory chest: a squash, the lid bursts open under a spinning shine, the reward jumps out and
    # falls back in, the lid shuts; loops.
    for kind, loot in (("gold", "coin"), ("gem", "gem")):
        a = Anim(2.4).show("item", (0, f"chest_{kind}")).show("lid", (0, f"lid_{kind}"))
        a.scale("item", (0, 1, 1), (0.2, 1.12, 0.86), (0.38, 0.94, 1.1), (0.5, 1, 1), (2.4, 1, 1))
        a.rot("lid", (0, 0), (0.3, -6), (0.5, 38), (2.0, 38), (2.3, 0), (2.4, 0))
        a.move("lid", (0, 0, 0), (0.5, -0.16, 0.22), (2.0, -0.16, 0.22), (2.3, 0, 0), (2.4, 0, 0))
        a.show("shine_eff", (0, None), (0.42, "shine"), (2.2, None))
        a.rgba("shine_eff", (0.42, "FFFFFF00"), (0.6, "FFFFFFFF"), (1.9, "FFFFFFFF"), (2.2, "FFFFFF00"))
        a.scale("shine", (0.42, 0.3, 0.3), (0.7, 1.5, 1.5), (1.3, 1.3, 1.3), (1.9, 1.5, 1.5), (2.2, 0.8, 0.8))
        a.rot("shine", (0, 0), (1.2, -120), (2.4, -240))
        for i, (x, y) in enumerate(pops):
            t0 = 0.45 + 0.08 * i
            a.show(f"pop{i}", (0, None), (t0, loot), (1.95, None))
            a.move(f"pop{i}", (0, 0, 0), (t0, 0, 0), (t0 + 0.35, x, y), (t0 + 0.7, x * 1.05, y + 0.05),
                   (1.7, x * 0.6, 0.15), (1.95, 0, 0), curve=EASE)
            a.rot(f"pop{i}", (t0, 0), (1.95, 360 if x >= 0 else -360))
        rig.anim(f"chest_{kind}_win", a)
    return rig


def build_glint():
    """The sparkle a menu button shows when its turn comes: a flash opening out and three twinkling stars."""
    rig = Rig("ui_glint", 1.0, 1.0)
    rig.bone("root")
    rig.bone("flash", "root")
    rig.slot("flash", "flash")
    rig.put("default", "flash", "flash", att(1.0, 1.0, [dict(circle(50, 50, 48, "#fff8d0"), opacity=0.45),
                                                        dict(circle(50, 50, 30, "#ffffff"), opacity=0.5)]))
    stars = [(0.34, 0.3, 0.0), (-0.36, 0.12, 0.12), (0.12, -0.36, 0.24)]
    sparkle = [poly([(20, 0), (25, 15), (40, 20), (25, 25), (20, 40), (15, 25), (0, 20), (15, 15)], "#ffffff", "#f4c542", 3)]
    for i, (x, y, _) in enumerate(stars):
        rig.bone(f"star{i}", "root", x=x, y=y)
        rig.slot(f"star{i}", f"star{i}")
        rig.put("default", f"star{i}", "star", att(0.4, 0.4, sparkle))
    a = Anim(1.0).show("flash", (0, "flash"), (0.55, None))
    a.scale("flash", (0, 0.3, 0.3), (0.5, 1.3, 1.3), curve=EASE).rgba("flash", (0, "FFFFFFFF"), (0.5, "FFFFFF00"))
    for i, (_, _, t0) in enumerate(stars):
        a.show(f"star{i}", (0, None), (t0, "star"), (t0 + 0.6, None))
        a.scale(f"star{i}", (t0, 0, 0), (t0 + 0.25, 1.2, 1.2), (t0 + 0.6, 0, 0))
        a.rot(f"star{i}", (t0, 0), (t0 + 0.6, 90))
    rig.anim("shine", a)
    return rig


def build_lights():
    """A string of bulbs on a sagging wire; each bulb has a halo that shows when it is lit."""
    rig = Rig("lights", 3.0, 0.4)
    rig.bone("root")
    bulbs = 6
    sag = [0.0, -0.06, -0.09, -0.09, -0.06, 0.0]
    rig.slot("wire", "root", "wire")
    pts = [(150 + (-1.25 + i * 0.5) * PPU, 20 - sag[i] * PPU) for i in range(bulbs)]
    band = [(x, y - 2) for x, y in pts] + [(x, y + 2) for x, y in reversed(pts)]
    band = [(x - 150 + 150, y) for x, y in band]
    rig.put("default", "wire", "wire", att(3.0, 0.4, [poly(band, "#3b2f2f", None)]))
    for i in range(bulbs):
        rig.bone(f"bulb{i}", "root", x=-1.25 + i * 0.5, y=sag[i] - 0.06)
        rig.slot(f"glow{i}", f"bulb{i}", "glow")
        rig.slot(f"bulb{i}", f"bulb{i}", "bulb")
    glow = att(0.6, 0.6, [dict(circle(30, 30, 29, "#ffd54f"), opacity=0.35), dict(circle(30, 30, 19, "#fff3b0"), opacity=0.6)])
    bulb = att(0.24, 0.3, [rrect(7, 0, 10, 8, 2, "#5d5d6e", OUTLINE, 2), ellipse(2, 6, 20, 23, "#ffffff", OUTLINE, 3),
                           dict(ellipse(6, 10, 6, 8, "#ffffff"), opacity=0.8)])
    for i in range(bulbs):
        rig.put("default", f"glow{i}", "glow", glow)
        rig.put("default", f"bulb{i}", "bulb", bulb)
    on, off = "FFE066FF", "8A6A3AFF"
    halo_on, halo_off = "FFFFFFFF", "FFFFFF00"

    def pattern(name, lit, duration=0.8, steps=4):
        a = Anim(duration)
        for i in range(bulbs):
            keys = [(duration * s / steps, lit(i, s)) for s in range(steps + 1)]
            a.rgba(f"bulb{i}", *[(t, on if l else off) for t, l in keys])
            a.rgba(f"glow{i}", *[(t, halo_on if l else halo_off) for t, l in keys])
        rig.anim(name, a)

    pattern("blink", lambda i, s: s % 2 == 0)
    pattern("chase", lambda i, s: i % 4 == s % 4, 1.0, 4)
    pattern("alternate", lambda i, s: (i + s) % 2 == 0)
    return rig


# Which generated skeletons each section of the rig name table names animations of.
NAME_TABLE_RIGS = {"hero": ["hero"], "enemy": FAMILIES, "homeHero": ["hero"], "lights": ["lights"],
                   "menuButton": ["ui_glint"], "chest": ["ui_rewards"], "showcase": ["hero"], "girl": ["girl"],
                   "hand": ["hand"]}


def table_names(section):
    names = []
    for field, value in section.items():
        if field == "skeleton":
            continue
        names += value if isinstance(value, list) else [value]
    return names


def check_name_table(root, rigs):
    """Every animation the game's rig table names exists on the skeletons it plays on."""
    with open(os.path.join(root, "assets", "skeletons", "rig_names.json")) as f:
        table = json.load(f)
    by_name = {rig.doc["skeleton"]["name"]: rig for rig in rigs}
    missing = []
    for section, skeletons in NAME_TABLE_RIGS.items():
        for name in table_names(table.get(section, {})):
            for sk in skeletons:
                if name not in by_name[sk].doc["animations"]:
                    missing.append(f"{section}: {sk} has no animation {name!r}")
    if missing:
        sys.exit("rig_names.json names animations the cast lacks:\n  " + "\n  ".join(missing))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "skeletons")
    os.makedirs(out, exist_ok=True)
    rigs = [build_hero()] + build_enemies()
    rigs.append(build_lady("princess", ("#f48fb1", "#f4d35e", crown("#f4d35e")), princess_anims))
    rigs.append(build_lady("girl", ("#ffb74d", "#6d4c41", long_hair("#6d4c41")), girl_anims))
    rigs += [build_hand(), build_rewards(), build_lights(), build_glint()]
    check_name_table(root, rigs)
    for rig in rigs:
        path = rig.write(out)
        print(f"{path}: {len(rig.doc['animations'])} animations, {len(rig.doc['skins'])} skins")


if __name__ == "__main__":
    main()
