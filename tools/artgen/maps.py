"""World map pieces (maps/<name>): the sea, five continents, the castle marker and the minimap frame."""
import math
import random

import icons
from style import (CORAL, CORAL_DARK, GOLD, GOLD_DARK, NAVY, NAVY_EDGE, OUTLINE, Xf, art, circle, ellipse,
                   ellipse_cmds, glint, ground, lin, merged, part, path, poly, poly_cmds, rad, rect, rrect_cmds, shade,
                   smooth_cmds, sparkle, star_pts)

DESCRIPTIONS = {}


def piece(name, doc, use):
    DESCRIPTIONS["maps/" + name] = use
    return name, doc


def wave(x, y, w=34, color="#ffffff", opacity=0.35):
    return path([["M", x, y], ["Q", x + w / 4, y - 8, x + w / 2, y], ["Q", x + w * 0.75, y + 8, x + w, y]], None, color, 4,
                opacity=opacity)


def world_bg():
    w, h = 540, 960
    rng = random.Random(11)
    shapes = [rect(0, 0, w, h, 0, lin(0, 0, 0, h, (0, "#1f6fb2"), (0.5, "#2a8fd0"), (1, "#1b5e9e")))]
    for _ in range(34):
        shapes.append(wave(rng.uniform(10, w - 50), rng.uniform(20, h - 20), rng.uniform(24, 40)))
    for y in range(120, h, 160):
        shapes.append(path([["M", 0, y], ["L", w, y]], None, "#ffffff", 1.5, opacity=0.08))
    for x in range(90, w, 120):
        shapes.append(path([["M", x, 0], ["L", x, h]], None, "#ffffff", 1.5, opacity=0.08))
    cx, cy = 450, 880  # compass rose
    shapes += [circle(cx, cy, 54, "#f3e1c7", OUTLINE, 5), circle(cx, cy, 42, None, "#b89a7a", 3),
               poly(star_pts(cx, cy, 46, 10, 4), "#ffffff", OUTLINE, 3),
               poly([(cx, cy - 46), (cx + 8, cy - 8), (cx, cy), (cx - 8, cy - 8)], CORAL, OUTLINE, 3),
               circle(cx, cy, 6, GOLD, OUTLINE, 3)]
    shapes += [rect(0, 0, w, h, 0, rad(w / 2, h / 2, 620, (0.55, "#0b103000"), (1, "#0b103090")))]
    return art(w, h, shapes)


def shallows(points, sea="#7fd3ff"):
    cmds = smooth_cmds(points)
    return [path(cmds, sea, sea, 28, opacity=0.55)]


def land(points, grass, rim="#f3d9a0", sea="#7fd3ff", ring=True):
    cmds = smooth_cmds(points)
    return (shallows(points, sea) if ring else []) + [path(cmds, rim, OUTLINE, 6),
            path(Xf.scale(0.93, 0.93, *centre(points)).cmds(cmds), lin(0, min(p[1] for p in points), 0, max(p[1] for p in points),
                                                                      (0, shade(grass, 1.2)), (1, shade(grass, 0.85))))]


def centre(points):
    return sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points)


def blob_points(cx, cy, rx, ry, seed, count=11, wobble=0.18):
    rng = random.Random(seed)
    pts = []
    for i in range(count):
        a = 2 * math.pi * i / count
        k = 1 + rng.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


def tree(x, y, s=1.0, color="#3f9a4a"):
    return [rect(x - 4 * s, y, 8 * s, 18 * s, 3, "#6d4c41"), circle(x, y - 4 * s, 18 * s, color, OUTLINE, 4),
            circle(x - 6 * s, y - 10 * s, 6 * s, "#ffffff", opacity=0.25)]


def mountain(x, y, w, h, color, cap=None):
    out = [poly([(x - w / 2, y), (x, y - h), (x + w / 2, y)], color, OUTLINE, 5)]
    out.append(poly([(x, y - h), (x + w / 2, y), (x + w * 0.1, y)], shade(color, 0.8)))
    if cap:
        out.append(poly([(x - w * 0.17, y - h * 0.66), (x, y - h), (x + w * 0.17, y - h * 0.66), (x + w * 0.06, y - h * 0.58),
                         (x - w * 0.05, y - h * 0.68)], cap, OUTLINE, 3))
    return out


def continent(kind):
    w, h = 400, 320
    pts = blob_points(200, 160, 150, 110, {"grassland": 1, "desert": 2, "snow": 3, "volcano": 4, "islands": 5}[kind])
    s = []
    if kind == "grassland":
        s += land(pts, "#6fc36a")
        s += [path(smooth_cmds([(140, 120), (220, 100), (280, 150), (220, 190), (150, 170)]), "#58b05a")]
        for x, y, k in ((120, 150, 1.1), (160, 210, 0.9), (260, 220, 1.0), (300, 140, 0.8), (210, 250, 0.8), (100, 200, 0.8)):
            s += tree(x, y, k)
        s += [path([["M", 60, 170], ["C", 140, 120, 200, 220, 340, 160]], None, "#5aa9ff", 8)]
    elif kind == "desert":
        s += land(pts, "#f2c46d", rim="#f9e2a8")
        s += [path([["M", 80, 210], ["Q", 140, 180, 200, 210]], None, "#d99f45", 5),
              path([["M", 220, 240], ["Q", 280, 210, 330, 240]], None, "#d99f45", 5)]
        s += [poly([(230, 170), (280, 90), (330, 170)], "#e0a84e", OUTLINE, 5), poly([(280, 90), (330, 170), (290, 170)], "#c08a3a"),
              poly([(180, 180), (210, 130), (240, 180)], "#e0a84e", OUTLINE, 4)]
        for x, y in ((110, 150), (150, 250)):
            s += [rect(x - 8, y - 40, 16, 50, 8, "#5fa845", OUTLINE, 4), rect(x - 26, y - 30, 12, 24, 6, "#5fa845", OUTLINE, 4),
                  rect(x + 14, y - 36, 12, 22, 6, "#5fa845", OUTLINE, 4)]
    elif kind == "snow":
        s += land(pts, "#e8f4ff", rim="#ffffff", sea="#bfe8ff")
        s += mountain(150, 200, 150, 130, "#9fb6d9", "#ffffff") + mountain(250, 190, 170, 150, "#8aa4cc", "#ffffff")
        for x, y in ((90, 230), (320, 240), (200, 250)):
            s += [poly([(x - 16, y + 10), (x, y - 30), (x + 16, y + 10)], "#2f6b4f", OUTLINE, 4),
                  poly([(x - 8, y - 10), (x, y - 30), (x + 8, y - 10)], "#ffffff")]
    elif kind == "volcano":
        s += land(pts, "#5d4f5a", rim="#a08070", sea="#ff9b6a")
        s += [ellipse(80, 130, 36, 16, "#ff7a1a", OUTLINE, 4), ellipse(290, 200, 30, 14, "#ff7a1a", OUTLINE, 4),
              circle(200, 110, 60, rad(200, 110, 60, (0, "#ffb74d90"), (1, "#ff572200"))),
              part(poly_cmds([(96, 250), (176, 104), (234, 104), (314, 250)]), "#7a5244"),
              poly([(205, 104), (234, 104), (314, 250), (236, 250)], "#4a3030", opacity=0.45),
              part(poly_cmds([(176, 104), (234, 104), (222, 124), (208, 112), (194, 126)]), "#ff7a1a", line=4)]
        for flow in ([["M", 206, 114], ["C", 198, 150, 214, 186, 190, 244]], [["M", 224, 120], ["C", 236, 160, 250, 200, 270, 244]]):
            s += [path(flow, None, OUTLINE, 14), path(flow, None, "#ff7a1a", 9), path(flow, None, "#ffd54f", 3.5)]
        puffs = [circle(204, 70, 24, "#d6cedd"), circle(230, 48, 18, "#d6cedd"), circle(184, 42, 15, "#d6cedd"),
                 circle(212, 28, 14, "#d6cedd")]
        s += merged(puffs, 4) + [glint(196, 62, 8, 5, 0.6)]
    else:  # islands
        isles = [blob_points(cx, cy, rx, ry, seed, 9, 0.15)
                 for cx, cy, rx, ry, seed in ((112, 118, 80, 62, 7), (300, 100, 62, 50, 8), (236, 236, 92, 52, 9))]
        for ip in isles:
            s += shallows(ip)
        for ip in isles:
            s += land(ip, "#7ccf6a", ring=False)
        for x, y in ((112, 122), (300, 104), (226, 240)):
            s += [ellipse(x - 20, y + 14, 40, 10, "#000000", opacity=0.2),
                  path([["M", x, y + 20], ["Q", x + 8, y - 6, x + 2, y - 30]], None, OUTLINE, 13),
                  path([["M", x, y + 20], ["Q", x + 8, y - 6, x + 2, y - 30]], None, "#a07050", 7)]
            for a in (-160, -115, -65, -20):
                leaf = [["M", 0, 0], ["Q", 16, -18, 40, 4], ["Q", 16, 6, 0, 0], ["Z"]]
                xf = Xf.rotate(a + 90 if a < -90 else a).then(Xf.move(x + 2, y - 30))
                if a < -90:
                    xf = Xf.scale(-1, 1).then(Xf.rotate(a + 180)).then(Xf.move(x + 2, y - 30))
                s.append(part(leaf, "#3f9a4a", xf, line=4))
            s.append(circle(x + 6, y - 24, 5, "#8d6e63", OUTLINE, 3))
    return art(w, h, s)


def castle_marker():
    pin = [["M", 60, 146], ["C", 50, 124, 8, 106, 8, 60], ["C", 8, 30, 32, 8, 60, 8], ["C", 88, 8, 112, 30, 112, 60],
           ["C", 112, 106, 70, 124, 60, 146], ["Z"]]
    s = [ellipse(40, 138, 40, 12, "#000000", opacity=0.35), part(pin, CORAL), circle(60, 60, 40, "#fff3e0", OUTLINE, 4)]
    k = [(38, 84), (38, 54), (44, 54), (44, 60), (50, 60), (50, 54), (56, 54), (56, 44), (60, 30), (64, 44), (64, 54), (70, 54),
         (70, 60), (76, 60), (76, 54), (82, 54), (82, 84)]
    s += [poly(k, "#7b87c0", OUTLINE, 4), rect(54, 68, 12, 16, 6, OUTLINE), path([["M", 60, 30], ["L", 60, 18]], None, OUTLINE, 3),
          poly([(60, 18), (74, 22), (60, 26)], GOLD, OUTLINE, 2.5), glint(34, 34, 10, 6, 0.4)]
    return art(120, 152, s, pivot=[0.5, 0.02])


def minimap_frame():
    s = 200
    ring = rrect_cmds(4, 4, s - 8, s - 8, 36) + rrect_cmds(26, 26, s - 52, s - 52, 18, ccw=True)
    inner = rrect_cmds(26, 26, s - 52, s - 52, 18)
    return art(s, s, [path(ring, lin(0, 4, 0, s, (0, "#fff1a8"), (0.5, GOLD), (1, GOLD_DARK)), OUTLINE, 5),
                      path(inner, None, OUTLINE, 5), path(rrect_cmds(12, 12, s - 24, s - 24, 28), None, "#ffffff", 2.5,
                                                          opacity=0.4),
                      circle(16, 16, 5, NAVY_EDGE), circle(s - 16, 16, 5, NAVY_EDGE), circle(16, s - 16, 5, NAVY_EDGE),
                      circle(s - 16, s - 16, 5, NAVY_EDGE)], border=[44, 44, 44, 44])


def build():
    items = [piece("world_bg", world_bg(), "world map sea (tile under the continents)")]
    for kind in ("grassland", "desert", "snow", "volcano", "islands"):
        items.append(piece("continent_" + kind, continent(kind), f"{kind} continent on the world map"))
    items += [piece("castle_marker", castle_marker(), "castle pin on a continent (pivot at its tip)"),
              piece("minimap_frame", minimap_frame(), "frame around the minimap; the centre is open (sliced)")]
    return dict(items)
