"""Item, character and quest icons (icons/<name>), 160 x 160 art units each."""
import math

from style import (CORAL, GOLD, GOLD_DARK, GOLD_DEEP, LINE, OUTLINE, TEAL, Xf, art, circle, ellipse, ellipse_cmds, fit,
                   flat, glint, glyph, ground, lin, merged, part, path, place, poly, poly_cmds, rad, rect,
                   rrect_cmds, shade, smooth_cmds, sparkle, star_pts, vgrad)

S = 160
C = 80


def icon(shapes):
    return art(S, S, shapes)


# ---------------------------------------------------------------- currencies

def coin_shapes(cx=80, cy=80, r=58):
    rim = GOLD_DEEP
    return [
        circle(cx, cy + r * 0.12, r, lin(0, cy, 0, cy + r * 1.12, (0, GOLD_DARK), (1, rim)), OUTLINE),
        circle(cx, cy, r, rad(cx - r * 0.3, cy - r * 0.35, r * 1.5, (0, "#fff1a8"), (0.5, GOLD), (1, GOLD_DARK)),
               OUTLINE),
        circle(cx, cy, r * 0.72, None, shade(GOLD_DARK, 0.9), r * 0.08),
        poly(star_pts(cx, cy + 2, r * 0.42, r * 0.19), lin(0, cy - r * 0.4, 0, cy + r * 0.4, (0, "#fff6c2"),
                                                           (1, GOLD_DARK)), shade(GOLD_DEEP, 0.85), r * 0.07),
        path([["A", cx, cy, r * 0.84, 200, 250]], None, "#ffffff", r * 0.1, opacity=0.7),
    ]


def gem_shapes(cx=80, cy=84, s=1.0, color="#3fc6f5"):
    def p(x, y):
        return cx + x * s, cy + y * s
    top, mid, bot = -44, -12, 52
    outer = [p(-34, top), p(34, top), p(60, mid), p(0, bot), p(-60, mid)]
    light, deep = shade(color, 1.55), shade(color, 0.6)
    return [
        poly(outer, color, OUTLINE, LINE * s),
        poly([p(-34, top), p(-14, mid), p(-60, mid)], shade(color, 1.3)),
        poly([p(-34, top), p(34, top), p(14, mid), p(-14, mid)], light),
        poly([p(34, top), p(60, mid), p(14, mid)], shade(color, 1.15)),
        poly([p(-60, mid), p(-14, mid), p(0, bot)], shade(color, 0.85)),
        poly([p(14, mid), p(60, mid), p(0, bot)], deep),
        poly(outer, None, OUTLINE, LINE * s),
        poly([p(-22, top + 6), p(-8, top + 6), p(-18, mid - 4)], "#ffffff", opacity=0.8),
    ]


def gem():
    return icon([ground(80, 144, 96)] + gem_shapes() + [sparkle(124, 36, 14)])


def crystal():
    def shard(x, y, w, h, color, lean=0):
        pts = [(x, y + h), (x - w / 2, y + h * 0.3), (x + lean, y), (x + w / 2, y + h * 0.3)]
        return [poly(pts, vgrad(color, y, y + h), OUTLINE),
                poly([(x, y + h), (x + lean, y), (x + w / 2, y + h * 0.3)], shade(color, 0.78)),
                poly(pts, None, OUTLINE),
                poly([(x - w * 0.28, y + h * 0.32), (x + lean * 0.7, y + 8), (x - w * 0.08, y + h * 0.6)],
                     "#ffffff", opacity=0.45)]
    out = [ground(80, 146, 110)]
    out += shard(46, 64, 38, 80, "#b07cff", -8)
    out += shard(116, 70, 36, 74, "#9a5cf0", 8)
    out += shard(80, 18, 50, 126, "#c78bff", 0)
    return icon(out + [sparkle(128, 34, 13), sparkle(36, 48, 9)])


def coin():
    return icon([ground(80, 148, 100)] + coin_shapes(80, 74, 58) + [sparkle(128, 30, 13)])


# ---------------------------------------------------------------- faces, heads and busts

def eyes(xs, y, r, color=OUTLINE, glow=False):
    out = []
    for x in xs:
        if glow:
            out.append(circle(x, y, r * 1.8, color, opacity=0.35))
        out.append(circle(x, y, r, color))
        out.append(circle(x + r * 0.35, y - r * 0.4, r * 0.38, "#ffffff"))
    return out


def blush(xs, y, r=6):
    return [ellipse(x - r * 1.2, y - r * 0.7, r * 2.4, r * 1.4, "#f29ca3", opacity=0.8) for x in xs]


def smile(cx, cy, w, color=OUTLINE, depth=None):
    d = w * 0.5 if depth is None else depth
    return path([["M", cx - w / 2, cy], ["Q", cx, cy + d, cx + w / 2, cy]], None, color, 4.5)


def brows(xs, y, angry=True, color=OUTLINE):
    """Angry brows slope down towards the nose."""
    out = []
    mid = sum(xs) / len(xs)
    for x in xs:
        inner = 1 if x < mid else -1
        dy = 4 if angry else -3
        out.append(path([["M", x - 9 * inner, y - dy], ["L", x + 9 * inner, y + dy]], None, color, 5.5))
    return out


def shoulders(color, trim=None, belt=None):
    out = [part(rrect_cmds(22, 114, 116, 40, 20), color)]
    if trim:
        out.append(poly([(62, 116), (80, 138), (98, 116)], trim, OUTLINE, 4))
    else:
        out.append(poly([(66, 116), (80, 130), (94, 116)], shade(color, 0.7), OUTLINE, 4))
    if belt:
        out.append(poly([(40, 120), (52, 116), (110, 154), (94, 154)], belt, OUTLINE, 4))
    return out


def head(skin, cx=80, cy=74, rx=38, ry=37):
    return [rect(cx - 10, cy + ry - 14, 20, 22, 6, shade(skin, 0.85), OUTLINE, 4),
            part(ellipse_cmds(cx, cy, rx, ry), skin, top=1.15, bottom=0.88),
            glint(cx - rx * 0.45, cy - ry * 0.5, rx * 0.28, ry * 0.16, 0.35)]


def cute_face(cx=80, cy=80, eye=OUTLINE, pink=True, mouth=True, big=1.0):
    out = eyes([cx - 15, cx + 15], cy, 5.5 * big, eye)
    if pink:
        out += blush([cx - 25, cx + 25], cy + 11)
    if mouth:
        out.append(smile(cx, cy + 14, 13))
    return out


def hair_cap(color, band=None, feather=None):
    out = []
    if feather:
        out.append(path([["M", 50, 42], ["C", 30, 30, 26, 6, 44, 4], ["C", 52, 18, 58, 30, 56, 42], ["Z"]],
                        feather, OUTLINE, 4))
    out.append(part([["M", 40, 86], ["C", 32, 18, 128, 18, 120, 86], ["L", 112, 66], ["L", 98, 58],
                     ["L", 84, 66], ["L", 68, 56], ["L", 52, 66], ["Z"]], color))
    if band:
        out.append(part([["M", 42, 60], ["C", 60, 50, 100, 50, 118, 60], ["L", 119, 70], ["C", 100, 60, 60, 60,
                                                                                   41, 70], ["Z"]], band, line=4))
    out.append(glint(64, 46, 12, 5, 0.35))
    return out


def pointy_hat(color, brim):
    return [part([["M", 44, 52], ["C", 62, 32, 70, 12, 104, 6], ["C", 96, 22, 104, 38, 116, 52], ["Z"]], color),
            part(rrect_cmds(30, 44, 100, 16, 8), brim, line=5),
            circle(104, 8, 7, GOLD, OUTLINE, 4),
            poly(star_pts(80, 34, 8, 3.5), GOLD, opacity=0.9)]


def helmet(color, plume=None):
    out = []
    if plume:
        out.append(part([["M", 80, 34], ["C", 70, 10, 96, 0, 112, 4], ["C", 102, 12, 100, 24, 92, 36], ["Z"]],
                        plume, line=4))
    out.append(part([["M", 38, 92], ["C", 34, 22, 126, 22, 122, 92], ["L", 108, 92], ["L", 108, 66],
                     ["L", 52, 66], ["L", 52, 92], ["Z"]], color))
    out.append(rect(76, 28, 8, 38, 3, shade(color, 0.75)))
    out.append(glint(58, 54, 9, 5, 0.45))
    return out


def crown(color, gem_color="#e84a5f"):
    pts = [(50, 56), (48, 20), (64, 38), (80, 12), (96, 38), (112, 20), (110, 56)]
    return [part(poly_cmds(pts), color, line=5), circle(80, 44, 7, gem_color, OUTLINE, 3.5),
            circle(48, 20, 4.5, "#ffffff", OUTLINE, 3), circle(112, 20, 4.5, "#ffffff", OUTLINE, 3),
            circle(80, 12, 4.5, "#ffffff", OUTLINE, 3)]


HERO_SKINS = [  # the hero skeleton's skins: skin, shirt, shoes, trim/belt, headwear
    dict(skin="#f6c9a0", shirt="#3d7dd8", belt="#7a4b2a", hat=lambda: hair_cap("#8a4b24")),
    dict(skin="#f6c9a0", shirt="#d8463d", belt="#f4d35e", hat=lambda: hair_cap("#f4d35e")),
    dict(skin="#e0a77c", shirt="#3fa34d", belt="#7a4b2a", hat=lambda: pointy_hat("#2e7d32", "#1b5e20")),
    dict(skin="#f6c9a0", shirt="#8e5bd6", trim="#f4d35e", hat=lambda: pointy_hat("#6a1b9a", "#4a148c")),
    dict(skin="#c98e5e", shirt="#f08a24", belt="#3e2723", hat=lambda: hair_cap("#2b1d2e", band="#e84a5f")),
    dict(skin="#f6c9a0", shirt="#9aa5b1", trim="#cfd8dc", hat=lambda: helmet("#b0bec5", "#e84a5f")),
    dict(skin="#f6c9a0", shirt="#ef6fa8", belt="#ffffff", hat=lambda: hair_cap("#ff8fb8", band="#ffffff")),
    dict(skin="#8d5a3b", shirt="#f4d35e", belt="#2f6b4f", hat=lambda: hair_cap("#2b1d2e") + crown("#f4d35e")),
    dict(skin="#f6c9a0", shirt="#222831", trim="#e84a5f", hat=lambda: hair_cap("#222831", band="#e84a5f")),
    dict(skin="#f6c9a0", shirt="#20b2aa", belt="#f4d35e", hat=lambda: hair_cap("#d35400", feather="#f4d35e")),
    dict(skin="#e8b892", shirt="#ffffff", trim="#d4af37", hat=lambda: hair_cap("#c9a25a") + crown("#d4af37")),
]


def hero_bust(c):
    out = shoulders(c["shirt"], c.get("trim"), c.get("belt")) + head(c["skin"])
    out += cute_face(80, 82)
    return icon(out + c["hat"]())


# ---------------------------------------------------------------- enemies

def rank_gear(rank, color):
    """Scouts wear a band, warriors a cap, chiefs a spiked crown."""
    if rank == 1:
        return [part([["M", 44, 54], ["C", 60, 44, 100, 44, 116, 54], ["L", 117, 64], ["C", 100, 56, 60, 56, 43, 64],
                      ["Z"]], shade(color, 0.8), line=4),
                poly([(114, 58), (134, 50), (128, 66)], shade(color, 0.8), OUTLINE, 4)]
    if rank == 2:
        return [part([["M", 44, 56], ["C", 44, 20, 116, 20, 116, 56], ["Z"]], "#9ea7ad"),
                rect(40, 50, 80, 10, 5, "#7d868c", OUTLINE, 4), circle(80, 30, 4, "#ffffff", opacity=0.6)]
    if rank == 3:
        pts = [(46, 52), (44, 22), (58, 38), (70, 14), (80, 34), (90, 14), (102, 38), (116, 22), (114, 52)]
        return [part(poly_cmds(pts), GOLD, line=5), circle(80, 44, 5, "#e84a5f", OUTLINE, 3)]
    return []


GOBLINS = [("#7cc35b", "#8d6e63"), ("#9ccc65", "#6d8b3a"), ("#5fa845", "#b71c1c"), ("#4b8b3b", "#4a148c")]
SKELETONS = [("#eeeeee", "#bdbdbd"), ("#f5f0e1", "#8d6e63"), ("#e0e0e0", "#455a64"), ("#fff8e1", "#7b1fa2")]
ORCS = [("#8bc34a", "#6d4c41"), ("#689f38", "#795548"), ("#9e9d24", "#b71c1c"), ("#558b2f", "#37474f")]


def goblin(rank):
    skin, shirt = GOBLINS[rank]
    ear = shade(skin, 0.85)
    out = shoulders(shirt)
    out += [part(poly_cmds([(48, 72), (6, 50), (46, 96)]), ear), part(poly_cmds([(112, 72), (154, 50), (114, 96)]), ear)]
    out += [poly([(42, 74), (20, 60), (44, 88)], "#f29ca3", opacity=0.6), poly([(118, 74), (140, 60), (116, 88)], "#f29ca3", opacity=0.6)]
    out += head(skin, 80, 78, 38, 34)
    out += eyes([65, 95], 78, 7, "#b71c1c") + brows([65, 95], 66)
    out += [path([["M", 62, 96], ["Q", 80, 108, 98, 96]], None, OUTLINE, 4.5),
            poly([(68, 98), (72, 108), (76, 100)], "#ffffff", OUTLINE, 2.5),
            ellipse(74, 82, 12, 9, shade(skin, 0.8))]
    return icon(out + rank_gear(rank, shirt))


def skeleton(rank):
    bone, shirt = SKELETONS[rank]
    out = shoulders(shirt)
    skull = [["M", 42, 78], ["C", 38, 30, 122, 30, 118, 78], ["C", 118, 92, 110, 96, 106, 100], ["L", 104, 114],
             ["L", 56, 114], ["L", 54, 100], ["C", 50, 96, 42, 92, 42, 78], ["Z"]]
    out += [part(skull, bone, top=1.1, bottom=0.85)]
    out += [ellipse(54, 64, 24, 26, OUTLINE), ellipse(82, 64, 24, 26, OUTLINE),
            circle(67, 76, 4, "#ff5252"), circle(93, 76, 4, "#ff5252"),
            poly([(80, 90), (74, 100), (86, 100)], OUTLINE)]
    for x in (64, 72, 80, 88, 96):
        out.append(path([["M", x, 104], ["L", x, 114]], None, OUTLINE, 3))
    out.append(glint(62, 46, 12, 6, 0.5))
    return icon(out + rank_gear(rank, shirt))


def orc(rank):
    skin, shirt = ORCS[rank]
    horn = "#fff3e0"
    out = shoulders(shirt)
    out += [part([["M", 44, 56], ["C", 26, 44, 22, 22, 30, 8], ["C", 38, 26, 50, 36, 60, 42], ["Z"]], horn),
            part([["M", 116, 56], ["C", 134, 44, 138, 22, 130, 8], ["C", 122, 26, 110, 36, 100, 42], ["Z"]], horn)]
    jaw = [["M", 38, 76], ["C", 36, 36, 124, 36, 122, 76], ["C", 124, 102, 110, 118, 80, 118],
           ["C", 50, 118, 36, 102, 38, 76], ["Z"]]
    out += [part(jaw, skin, top=1.15, bottom=0.85)]
    out += [rect(50, 60, 60, 12, 6, shade(skin, 0.75))]
    out += eyes([64, 96], 76, 6, "#3e2723") + brows([64, 96], 66)
    out += [ellipse(70, 84, 20, 12, shade(skin, 0.8)), circle(75, 90, 2.5, OUTLINE), circle(85, 90, 2.5, OUTLINE),
            path([["M", 58, 102], ["Q", 80, 110, 102, 102]], None, OUTLINE, 5),
            poly([(60, 104), (58, 88), (68, 104)], horn, OUTLINE, 3),
            poly([(100, 104), (102, 88), (92, 104)], horn, OUTLINE, 3),
            glint(60, 50, 12, 6, 0.35)]
    return icon(out + rank_gear(rank, shirt))


def bat():
    col, wing = "#7e57c2", "#4527a0"
    wing_l = [["M", 62, 70], ["C", 44, 40, 20, 34, 4, 44], ["C", 12, 60, 10, 76, 14, 92], ["C", 24, 84, 32, 90, 36, 100],
              ["C", 44, 90, 54, 92, 62, 100], ["Z"]]
    mirror = Xf.scale(-1, 1, 80, 0)
    out = [ground(80, 148, 80), part(wing_l, wing), part(mirror.cmds(wing_l), wing),
           part(poly_cmds([(52, 52), (48, 20), (70, 44)]), col), part(poly_cmds([(108, 52), (112, 20), (90, 44)]), col),
           part(ellipse_cmds(80, 82, 36, 40), col, top=1.2, bottom=0.8),
           ellipse(62, 90, 36, 30, shade(col, 1.3))]
    out += eyes([68, 92], 76, 7, "#ffeb3b", glow=True) + brows([68, 92], 66)
    out += [path([["M", 66, 100], ["Q", 80, 108, 94, 100]], None, OUTLINE, 4),
            poly([(70, 101), (73, 112), (76, 103)], "#ffffff", OUTLINE, 2.5),
            poly([(90, 101), (87, 112), (84, 103)], "#ffffff", OUTLINE, 2.5), glint(66, 54, 10, 6, 0.4)]
    return icon(out)


def slime():
    col = "#4dd0a8"
    body = [["M", 18, 132], ["C", 14, 92, 40, 34, 80, 34], ["C", 120, 34, 146, 92, 142, 132],
            ["C", 142, 142, 128, 144, 116, 140], ["C", 104, 146, 94, 140, 80, 142], ["C", 64, 146, 52, 140, 40, 142],
            ["C", 28, 144, 18, 142, 18, 132], ["Z"]]
    out = [ground(80, 146, 130), part(body, col, top=1.3, bottom=0.7)]
    out += [ellipse(40, 50, 30, 18, "#ffffff", opacity=0.45), circle(116, 62, 5, "#ffffff", opacity=0.5)]
    out += eyes([62, 98], 92, 9, "#1b5e20") + blush([46, 114], 106, 7)
    out += [path([["M", 70, 108], ["Q", 80, 118, 90, 108]], None, "#1b5e20", 4.5)]
    return icon(out)


def knight():
    steel, plume = "#455a64", "#b71c1c"
    out = shoulders("#37474f", trim="#90a4ae")
    out += [part([["M", 84, 30], ["C", 84, 10, 114, 4, 130, 16], ["C", 116, 18, 108, 26, 104, 38], ["Z"]], plume)]
    helm = [["M", 36, 112], ["C", 30, 24, 130, 24, 124, 112], ["Z"]]
    out += [part(helm, steel, top=1.45, bottom=0.75),
            rect(42, 66, 76, 16, 8, "#1b1b2f", OUTLINE, 4), rect(74, 82, 12, 26, 4, "#1b1b2f", OUTLINE, 4),
            circle(64, 74, 4.5, "#ff3d3d"), circle(96, 74, 4.5, "#ff3d3d"),
            circle(64, 74, 9, "#ff3d3d", opacity=0.3), circle(96, 74, 9, "#ff3d3d", opacity=0.3),
            rect(76, 30, 8, 36, 4, shade(steel, 1.3), opacity=0.7),
            circle(48, 98, 3.5, "#cfd8dc"), circle(112, 98, 3.5, "#cfd8dc"), glint(58, 46, 12, 7, 0.45)]
    return icon(out)


def wolf():
    col = "#78909c"
    light = shade(col, 1.45)
    out = [part(poly_cmds([(42, 70), (30, 14), (72, 46)]), col), part(poly_cmds([(118, 70), (130, 14), (88, 46)]), col),
           poly([(44, 60), (38, 30), (62, 48)], "#f29ca3", opacity=0.7),
           poly([(116, 60), (122, 30), (98, 48)], "#f29ca3", opacity=0.7)]
    face = [["M", 80, 40], ["C", 112, 40, 132, 62, 134, 84], ["C", 124, 96, 110, 100, 104, 110], ["C", 98, 132, 62, 132, 56, 110],
            ["C", 50, 100, 36, 96, 26, 84], ["C", 28, 62, 48, 40, 80, 40], ["Z"]]
    out += [ground(80, 148, 90), part(face, col)]
    out += [path([["M", 58, 96], ["C", 60, 80, 100, 80, 102, 96], ["C", 102, 118, 58, 118, 58, 96], ["Z"]], light, OUTLINE, 4)]
    out += eyes([60, 100], 74, 6.5, "#ffca28", glow=True) + brows([60, 100], 64)
    out += [ellipse(70, 88, 20, 12, OUTLINE), circle(75, 90, 3, "#ffffff", opacity=0.7),
            path([["M", 70, 108], ["Q", 80, 114, 90, 108]], None, OUTLINE, 4),
            poly([(72, 109), (74, 118), (77, 110)], "#ffffff", OUTLINE, 2.5),
            poly([(88, 109), (86, 118), (83, 110)], "#ffffff", OUTLINE, 2.5), glint(64, 52, 12, 6, 0.35)]
    return icon(out)


def mage():
    skin, robe = "#b39ddb", "#4527a0"
    out = shoulders(robe, trim=GOLD) + head(skin, 80, 82, 34, 32)
    out += eyes([67, 93], 86, 6, "#ffeb3b", glow=True) + brows([67, 93], 76)
    out += [path([["M", 68, 102], ["Q", 80, 96, 92, 102]], None, OUTLINE, 4)]
    out += [part([["M", 34, 66], ["C", 56, 46, 62, 16, 96, 4], ["C", 90, 24, 104, 48, 126, 66], ["Z"]], "#311b92"),
            part(rrect_cmds(26, 58, 108, 16, 8), "#1a237e", line=5),
            poly(star_pts(84, 38, 9, 4), GOLD), circle(96, 6, 5, GOLD, OUTLINE, 3), glint(62, 44, 8, 5, 0.3)]
    return icon(out)


def golem():
    stone = "#9e9e9e"
    out = [part(rrect_cmds(14, 104, 44, 50, 18), shade(stone, 0.85)), part(rrect_cmds(102, 104, 44, 50, 18), shade(stone, 0.85)),
           part(rrect_cmds(40, 110, 80, 46, 16), "#757575")]
    out += [part([["M", 40, 40], ["L", 110, 30], ["L", 126, 60], ["L", 122, 112], ["L", 44, 116], ["L", 32, 76], ["Z"]], stone,
                 top=1.2, bottom=0.75)]
    out += [path([["M", 52, 50], ["L", 62, 60], ["L", 58, 70]], None, shade(stone, 0.6), 3.5),
            path([["M", 110, 92], ["L", 100, 100], ["L", 106, 108]], None, shade(stone, 0.6), 3.5),
            rect(50, 66, 64, 10, 5, shade(stone, 0.7))]
    out += [rect(52, 72, 22, 12, 4, "#4fc3f7"), rect(88, 72, 22, 12, 4, "#4fc3f7"),
            rect(46, 66, 34, 24, 8, "#4fc3f7", opacity=0.3), rect(82, 66, 34, 24, 8, "#4fc3f7", opacity=0.3),
            rect(62, 96, 38, 8, 4, OUTLINE), ellipse(36, 26, 34, 12, "#7cb342", OUTLINE, 3.5),
            glint(64, 44, 14, 5, 0.35)]
    return icon(out)


def dragon():
    col, belly, horn = "#d84315", "#ffcc80", "#fff3e0"
    out = [part([["M", 46, 56], ["C", 34, 40, 30, 20, 36, 6], ["C", 46, 22, 56, 34, 66, 42], ["Z"]], horn),
           part([["M", 114, 56], ["C", 126, 40, 130, 20, 124, 6], ["C", 114, 22, 104, 34, 94, 42], ["Z"]], horn),
           part(poly_cmds([(30, 76), (4, 64), (28, 96)]), shade(col, 0.8)),
           part(poly_cmds([(130, 76), (156, 64), (132, 96)]), shade(col, 0.8))]
    out += [ground(80, 150, 100), part(ellipse_cmds(80, 74, 50, 40), col)]
    out += [part(rrect_cmds(46, 88, 68, 48, 22), shade(col, 1.15)),
            path([["M", 52, 116], ["Q", 80, 134, 108, 116], ["L", 108, 124], ["Q", 80, 142, 52, 124], ["Z"]], belly, OUTLINE, 4),
            circle(68, 100, 3.5, OUTLINE), circle(92, 100, 3.5, OUTLINE)]
    for x in (60, 100):
        out += [circle(x, 70, 10, "#ffeb3b", OUTLINE, 4), ellipse(x - 2.5, 62, 5, 16, OUTLINE)]
    out += brows([60, 100], 56) + [poly([(62, 120), (66, 130), (70, 121)], "#ffffff", OUTLINE, 2.5),
                                   poly([(98, 120), (94, 130), (90, 121)], "#ffffff", OUTLINE, 2.5),
                                   glint(62, 44, 14, 6, 0.4)]
    return icon(out)


def princess():
    skin, gown, gold, hair = "#f8d5b8", "#f48fb1", "#f4d35e", "#f0a848"
    out = [part([["M", 36, 80], ["C", 26, 120, 30, 146, 40, 150], ["L", 120, 150], ["C", 130, 146, 134, 120, 124, 80], ["Z"]], hair)]
    out += shoulders(gown, trim=gold) + head(skin, 80, 78, 37, 36)
    out += eyes([65, 95], 84, 7.5) + blush([54, 106], 96)
    out += [smile(80, 98, 12), part([["M", 42, 82], ["C", 34, 24, 126, 24, 118, 82], ["C", 106, 60, 90, 54, 80, 50],
                                     ["C", 70, 56, 54, 62, 42, 82], ["Z"]], hair)]
    out += [part(poly_cmds([(54, 40), (52, 14), (66, 28), (80, 6), (94, 28), (108, 14), (106, 40)]), gold, line=5),
            circle(80, 30, 5, "#e84a5f", OUTLINE, 3), glint(64, 40, 10, 5, 0.35), circle(112, 110, 6, "#ff8fb8", OUTLINE, 3)]
    return icon(out)


# ---------------------------------------------------------------- weapons: drawn along +x, then turned 45 degrees

WEAPON_LOOKS = [  # metal, grip, gem per variant, as the cast's weapons
    ("#cfd8dc", "#6d4c41", "#e84a5f"), ("#90caf9", "#37474f", "#4fc3f7"), ("#ffd54f", "#5d4037", "#66bb6a"),
    ("#b39ddb", "#263238", "#ab47bc"), ("#ef9a9a", "#3e2723", "#ffca28")]

DIAGONAL = Xf.rotate(-45).then(Xf.move(C, C))


def aura(tier, gem_color):
    if tier < 2:
        return []
    return [circle(C, C, 66, rad(C, C, 66, (0, gem_color + "90"), (1, gem_color + "00")))]


def tier_marks(tier, spots=((126, 30), (34, 58), (104, 128))):
    out = []
    for need, (x, y), r in zip((1, 3, 4), spots, (12, 9, 8)):
        if tier >= need:
            out.append(sparkle(x, y, r))
    return out


def sword_parts(metal, grip, gem, tier=0):
    guard_h = 54 + tier * 4
    blade = [(-36, -16), (66, -16), (94, 0), (66, 16), (-36, 16)]
    return [("pommel", ellipse_cmds(-86, 0, 11, 11), GOLD), ("grip", rrect_cmds(-80, -9, 36, 18, 6), grip),
            ("blade", poly_cmds(blade), metal),
            ("fuller", poly_cmds([(-30, -4), (60, -4), (72, 0), (60, 4), (-30, 4)]), shade(metal, 1.45)),
            ("guard", rrect_cmds(-48, -guard_h / 2, 16, guard_h, 7), GOLD),
            ("gem", ellipse_cmds(-40, 0, 6.5, 6.5), gem)]


def draw_parts(parts, xf, flat_names=("fuller",)):
    out = []
    for name, cmds, color in parts:
        if name in flat_names:
            out.append(flat(cmds, color, xf))
        else:
            out.append(part(cmds, color, xf, line=4 if name == "gem" else LINE))
    return out


def sword(tier, look=None):
    metal, grip, gem = look or WEAPON_LOOKS[tier]
    return aura(tier, gem) + draw_parts(sword_parts(metal, grip, gem, tier), DIAGONAL) + tier_marks(tier)


def axe(tier):
    metal, grip, gem = WEAPON_LOOKS[tier]
    blade = [["M", 4, -10], ["C", 0, -26, -12, -40, -24, -54], ["C", 0, -62, 28, -62, 46, -54],
             ["C", 36, -40, 28, -26, 28, -10], ["Z"]]
    flip = Xf.scale(1, -1)
    out = aura(tier, gem)
    out.append(part(rrect_cmds(-96, -8, 140, 16, 7), "#a0703c", DIAGONAL))
    out.append(part(rrect_cmds(-92, -10, 26, 20, 6), grip, DIAGONAL))
    sides = [Xf(), flip] if tier >= 2 else [Xf()]
    for side in sides:
        out.append(part(side.cmds(blade), metal, DIAGONAL))
        edge = side.cmds([["M", -16, -50], ["Q", 11, -57, 38, -50]])
        out.append(path(DIAGONAL.cmds(edge), None, shade(metal, 1.6), 5))
    out.append(part(rrect_cmds(0, -13, 32, 26, 6), shade(metal, 0.8), DIAGONAL))
    out.append(part(ellipse_cmds(16, 0, 7, 7), gem, DIAGONAL, line=4))
    return out + tier_marks(tier, ((128, 36), (36, 40), (138, 138)))


def spear(tier):
    metal, grip, gem = WEAPON_LOOKS[tier]
    tip = [(44, -22), (96, 0), (44, 22), (34, 0)] if tier < 2 else \
        [(36, -26), (54, -12), (98, 0), (54, 12), (36, 26), (44, 0)]
    out = aura(tier, gem) + [part(rrect_cmds(-96, -7, 136, 14, 7), "#a0703c", DIAGONAL)]
    tassel = Xf.move(24, 10).then(DIAGONAL)
    out += [part([["M", 0, 0], ["C", 8, 12, 4, 28, -6, 34], ["C", -8, 20, -10, 10, 0, 0], ["Z"]], gem, tassel, line=4)]
    out += [part(poly_cmds(tip), metal, DIAGONAL),
            flat(poly_cmds([(46, -2), (86, 0), (46, 2)]), shade(metal, 1.5), DIAGONAL),
            part(rrect_cmds(26, -11, 12, 22, 4), gem, DIAGONAL, line=5),
            part(rrect_cmds(-90, -9, 28, 18, 6), grip, DIAGONAL)]
    return out + tier_marks(tier)


def staff(tier):
    metal, grip, gem = WEAPON_LOOKS[tier]
    gx, gy = DIAGONAL.pt(58, 0)
    out = [circle(gx, gy, 34, rad(gx, gy, 34, (0, gem + "c0"), (1, gem + "00")))]
    cx, cy = DIAGONAL.pt(62, 0)
    out += [part(rrect_cmds(-94, -7, 132, 14, 7), "#8d5a34", DIAGONAL), part(rrect_cmds(-40, -10, 30, 20, 7), grip, DIAGONAL)]
    for s in (-1, 1):
        prong = [(30, 7 * s), (42, 32 * s), (68, 34 * s), (80, 22 * s), (66, 22 * s), (48, 18 * s), (40, 3 * s)]
        out.append(part(smooth_rect(prong, 4), metal, DIAGONAL, line=5))
    out += [circle(cx, cy, 23, rad(cx - 7, cy - 7, 30, (0, shade(gem, 1.6)), (0.6, gem), (1, shade(gem, 0.7))), OUTLINE),
            glint(cx - 7, cy - 8, 7, 5, 0.8)]
    return out + tier_marks(tier, ((40, 44), (128, 100), (70, 20)))


def stick():
    club = [["M", -86, -8], ["L", 14, -16], ["C", 44, -30, 90, -24, 92, 0], ["C", 90, 24, 44, 30, 14, 16], ["L", -86, 8],
            ["C", -94, 8, -94, -8, -86, -8], ["Z"]]
    xf = Xf.scale(0.9).then(DIAGONAL)
    out = [part(club, "#b07a43", xf)]
    for x, y in ((44, -8), (66, 8), (10, 3), (80, -8)):
        out.append(flat(ellipse_cmds(x, y, 5, 3.5), "#7a5230", xf))
    out.append(flat(rrect_cmds(-70, -6, 120, 4, 2), "#ffffff", xf, 0.3))
    out.append(part(rrect_cmds(-86, -10, 28, 20, 6), "#6d4c41", xf))
    return out


def fist():
    skin = "#f6c9a0"
    out = [ground(80, 150, 90), part(rrect_cmds(36, 96, 88, 52, 14), "#3d7dd8")]
    out += [part(rrect_cmds(30, 40, 100, 72, 26), skin)]
    for i in range(4):
        out.append(part(rrect_cmds(32 + i * 24, 30, 24, 34, 12), skin, top=1.1, bottom=0.9, line=4.5))
    out += [part([["M", 36, 72], ["C", 50, 62, 82, 62, 96, 74], ["C", 96, 86, 84, 90, 72, 88], ["C", 56, 86, 42, 90, 36, 84], ["Z"]],
                 shade(skin, 0.95), line=4.5), glint(56, 46, 14, 5, 0.35)]
    return icon(out)


# ---------------------------------------------------------------- pick-ups

def potion_add():
    cx, cy, r = 80, 100, 46
    surf = -8
    a = math.degrees(math.asin(surf / r))
    liquid = [["M", cx + r * math.cos(math.radians(a)) - 4, cy + surf], ["A", cx, cy, r - 4, a, 180 - a], ["Z"]]
    out = [ground(80, 150, 100),
           part(rrect_cmds(64, 12, 32, 22, 6), "#a0703c", line=5),
           rect(62, 30, 36, 30, 6, "#dff4ff", OUTLINE, LINE, opacity=1),
           circle(cx, cy, r, "#e8f6ff", OUTLINE),
           path(liquid, lin(0, cy + surf, 0, cy + r, (0, "#ff6b7a"), (1, "#c2185b"))),
           ellipse(cx - r + 10, cy + surf - 4, (r - 10) * 2, 10, "#ff9aa5"),
           circle(cx, cy, r, None, OUTLINE), rect(60, 28, 40, 8, 4, "#c9e7f7", OUTLINE, 4)]
    out += glyph([["M", 80, 98], ["L", 80, 130], ["M", 64, 114], ["L", 96, 114]], "#ffffff", 10, 4)
    out += [ellipse(48, 72, 14, 22, "#ffffff", opacity=0.7), circle(106, 118, 4, "#ffffff", opacity=0.5),
            sparkle(124, 36, 11)]
    return icon(out)


def flask(liquid, sign):
    pts = [(64, 26), (96, 26), (96, 62), (136, 136), (24, 136), (64, 62)]
    y = 92

    def x_at(x0, y0, x1, y1):
        return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
    lq = [(x_at(64, 62, 24, 136) + 4, y), (x_at(96, 62, 136, 136) - 4, y), (131, 132), (29, 132)]
    out = [ground(80, 148, 120), part(rrect_cmds(60, 8, 40, 20, 6), "#a0703c", line=5),
           path(smooth_rect(pts), "#e8f6ff", OUTLINE),
           poly(lq, lin(0, y, 0, 136, (0, shade(liquid, 1.3)), (1, shade(liquid, 0.7)))),
           ellipse(lq[0][0], y - 5, lq[1][0] - lq[0][0], 10, shade(liquid, 1.5)),
           path(smooth_rect(pts), None, OUTLINE), rect(58, 24, 44, 9, 4, "#c9e7f7", OUTLINE, 4),
           poly([(70, 34), (76, 34), (76, 62), (44, 124), (38, 120), (70, 60)], "#ffffff", opacity=0.5)]
    out += glyph(sign, "#ffffff", 9, 4)
    out += [circle(112, 104, 4, "#ffffff", opacity=0.6), circle(100, 96, 3, "#ffffff", opacity=0.6)]
    return icon(out)


def smooth_rect(pts, r=8):
    """A closed polygon with rounded corners."""
    m = len(pts)
    out = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        d0 = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
        d2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        a = (p1[0] + (p0[0] - p1[0]) * r / d0, p1[1] + (p0[1] - p1[1]) * r / d0)
        b = (p1[0] + (p2[0] - p1[0]) * r / d2, p1[1] + (p2[1] - p1[1]) * r / d2)
        out.append(["M" if i == 0 else "L", *a])
        out.append(["Q", *p1, *b])
    out.append(["Z"])
    return out


def flask_multiply():
    return flask("#3dc1ff", [["M", 68, 100], ["L", 92, 124], ["M", 92, 100], ["L", 68, 124]])


def flask_divide():
    return flask("#8e3dd8", [["M", 64, 112], ["L", 96, 112], ["M", 80, 98], ["L", 80, 98.5], ["M", 80, 126], ["L", 80, 126.5]])


def trap1():
    out = [ground(80, 148, 140), part(rrect_cmds(14, 112, 132, 30, 10), "#7d6b5d")]
    for i, x in enumerate((32, 64, 96, 128)):
        h = 84 if i in (1, 2) else 66
        out.append(part(poly_cmds([(x - 16, 116), (x, 116 - h), (x + 16, 116)]), "#cfd8dc", top=1.4, bottom=0.7))
        out.append(poly([(x - 2, 110), (x, 120 - h), (x + 5, 110)], "#ffffff", opacity=0.6))
    out += [rect(24, 124, 112, 6, 3, shade("#7d6b5d", 0.7)), circle(30, 127, 3, "#cfd8dc"), circle(130, 127, 3, "#cfd8dc")]
    return icon(out)


def flame(cx, base, w, h, color):
    return [["M", cx, base], ["C", cx - w * 0.9, base, cx - w * 0.6, base - h * 0.55, cx - w * 0.2, base - h * 0.7],
            ["C", cx - w * 0.2, base - h * 0.85, cx - w * 0.05, base - h * 0.95, cx + w * 0.1, base - h],
            ["C", cx + w * 0.1, base - h * 0.75, cx + w * 0.9, base - h * 0.5, cx + w * 0.6, base - h * 0.15],
            ["C", cx + w * 0.5, base, cx + w * 0.2, base, cx, base], ["Z"]]


def trap2():
    out = [ground(80, 148, 140), circle(80, 86, 64, rad(80, 90, 64, (0, "#ffb74d80"), (1, "#ff572200")))]
    out += [part(flame(80, 118, 62, 110, "#ff5722"), "#ff6d2a", top=1.3, bottom=0.85),
            path(flame(82, 118, 36, 72, "#ffca28"), lin(0, 50, 0, 118, (0, "#fff59d"), (1, "#ffb300"))),
            path(flame(84, 118, 18, 38, "#ffffff"), "#fffde7")]
    out += [part([["M", 14, 110], ["L", 146, 110], ["C", 140, 140, 120, 148, 80, 148], ["C", 40, 148, 20, 140, 14, 110], ["Z"]],
                 "#6d6d7a"),
            rect(10, 102, 140, 14, 7, "#8a8a98", OUTLINE, LINE),
            path([["M", 44, 120], ["L", 44, 138]], None, shade("#6d6d7a", 0.7), 4),
            path([["M", 116, 120], ["L", 116, 138]], None, shade("#6d6d7a", 0.7), 4)]
    return icon(out)


def trap3():
    green = "#7ccf3a"
    puffs = [circle(50, 84, 32, green), circle(84, 64, 40, green), circle(116, 86, 30, green), circle(80, 100, 34, green)]
    out = [ground(80, 148, 110)] + merged(puffs)
    out += [circle(84, 64, 40, rad(70, 46, 60, (0, "#d9ffb0a0"), (1, "#7ccf3a00"))),
            path([["M", 60, 112], ["C", 60, 124, 54, 132, 56, 138]], None, OUTLINE, 14),
            path([["M", 60, 112], ["C", 60, 124, 54, 132, 56, 138]], None, green, 6),
            path([["M", 106, 110], ["C", 108, 120, 112, 126, 110, 134]], None, OUTLINE, 14),
            path([["M", 106, 110], ["C", 108, 120, 112, 126, 110, 134]], None, green, 6)]
    skull = [["M", 62, 80], ["C", 60, 50, 100, 50, 98, 80], ["C", 98, 88, 94, 90, 92, 92], ["L", 92, 100], ["L", 68, 100],
             ["L", 68, 92], ["C", 66, 90, 62, 88, 62, 80], ["Z"]]
    out += [path(skull, "#f5ffe9", OUTLINE, 4.5), ellipse(67, 70, 11, 12, "#2e4d12"), ellipse(82, 70, 11, 12, "#2e4d12"),
            poly([(80, 84), (76, 90), (84, 90)], "#2e4d12"),
            path([["M", 74, 94], ["L", 74, 100], ["M", 80, 94], ["L", 80, 100], ["M", 86, 94], ["L", 86, 100]], None, "#2e4d12", 2.5),
            circle(130, 50, 7, green, OUTLINE, 4), circle(28, 54, 5, green, OUTLINE, 3.5)]
    return icon(out)


def question_box(color, emblem):
    out = [ground(80, 150, 130), part(rrect_cmds(18, 26, 124, 118, 20), color)]
    out += [rect(30, 38, 100, 94, 14, shade(color, 0.82)), rect(30, 38, 100, 94, 14, None, shade(color, 1.3), 4)]
    for x, y in ((28, 36), (132, 36), (28, 134), (132, 134)):
        out.append(circle(x, y, 5, GOLD, OUTLINE, 3))
    q = [["M", 58, 64], ["C", 58, 42, 102, 42, 102, 64], ["C", 102, 80, 80, 80, 80, 96]]
    out += glyph(q, "#ffffff", 16, 5)
    out += [circle(80, 118, 10, "#ffffff", OUTLINE, 5), glint(48, 40, 16, 5, 0.4)]
    return icon(out + emblem)


def missing():
    return icon([rect(16, 16, 128, 128, 22, "#3a4266", OUTLINE), rect(28, 28, 104, 104, 14, None, "#5a6388", 4)] +
                glyph([["M", 58, 64], ["C", 58, 42, 102, 42, 102, 64], ["C", 102, 80, 80, 80, 80, 94]], "#9aa5d1", 14, 5) +
                [circle(80, 116, 9, "#9aa5d1", OUTLINE, 5)])


def badge(shapes):
    return [circle(126, 126, 26, "#232c56", OUTLINE, 5)] + fit(shapes, 126, 126, 0.3)


def random_power():
    drop = [["M", 80, 20], ["C", 100, 56, 126, 80, 126, 106], ["C", 126, 132, 104, 148, 80, 148],
            ["C", 56, 148, 34, 132, 34, 106], ["C", 34, 80, 60, 56, 80, 20], ["Z"]]
    return question_box("#e0457b", badge([part(drop, "#ff5a6e", line=14)]))


def random_weapon():
    return question_box("#3f7fd9", badge(draw_parts(sword_parts(*WEAPON_LOOKS[2]), DIAGONAL)))


def random_skin():
    shirt = [["M", 52, 30], ["L", 108, 30], ["L", 150, 62], ["L", 130, 90], ["L", 116, 80], ["L", 116, 146],
             ["L", 44, 146], ["L", 44, 80], ["L", 30, 90], ["L", 10, 62], ["Z"]]
    return question_box("#8e5bd6", badge([part(shirt, "#3d7dd8", line=14)]))


def bomb():
    out = [ground(78, 150, 110),
           part(ellipse_cmds(74, 98, 52, 50), "#3b4266", top=1.6, bottom=0.55),
           glint(54, 76, 14, 10, 0.5), circle(44, 94, 4, "#ffffff", opacity=0.4),
           part(rrect_cmds(90, 40, 28, 22, 6), "#6c7496"),
           path([["M", 106, 40], ["C", 110, 24, 124, 18, 132, 26]], None, OUTLINE, 11),
           path([["M", 106, 40], ["C", 110, 24, 124, 18, 132, 26]], None, "#c9a26b", 5)]
    out += [poly(star_pts(134, 24, 20, 8, 8), "#ff8f00", OUTLINE, 3.5), poly(star_pts(134, 24, 11, 5, 8), "#fff176")]
    return icon(out)


def energy_bomb():
    out = [circle(80, 84, 74, rad(80, 84, 74, (0, "#80f0ff"), (0.5, "#40c4ff60"), (1, "#40c4ff00"))),
           ground(80, 150, 90),
           circle(80, 84, 52, rad(62, 62, 80, (0, "#e0fbff"), (0.45, "#40c4ff"), (1, "#1565c0")), OUTLINE),
           path([["A", 80, 84, 42, 200, 250]], None, "#ffffff", 6, opacity=0.7)]
    bolt = [(88, 40), (58, 90), (78, 90), (68, 128), (104, 74), (84, 74), (96, 40)]
    out += [poly(bolt, lin(0, 40, 0, 128, (0, "#ffffff"), (1, "#fff176")), OUTLINE, 4.5)]
    out += [sparkle(130, 34, 12), sparkle(30, 44, 9), sparkle(134, 124, 8)]
    return icon(out)


def key_shapes(xf):
    ring = ellipse_cmds(-40, 0, 28, 28) + ellipse_cmds(-40, 0, 12, 12, ccw=True)
    body = [["M", -16, -8], ["L", 70, -8], ["L", 70, 8], ["L", 66, 8], ["L", 66, 30], ["L", 50, 30], ["L", 50, 8],
            ["L", 42, 8], ["L", 42, 24], ["L", 28, 24], ["L", 28, 8], ["L", -16, 8], ["Z"]]
    return [part(body, GOLD, xf), part(ring, GOLD, xf),
            flat(rrect_cmds(-10, -4, 70, 3, 1.5), "#ffffff", xf, 0.6),
            flat(ellipse_cmds(-48, -12, 8, 5), "#ffffff", xf, 0.6)]


def key():
    return icon([ground(80, 148, 110)] + key_shapes(Xf.move(4, 0).then(DIAGONAL)) + [sparkle(128, 30, 12)])


def marker_key():
    pin = [["M", 80, 152], ["C", 70, 132, 26, 118, 26, 70], ["C", 26, 38, 50, 16, 80, 16], ["C", 110, 16, 134, 38, 134, 70],
           ["C", 134, 118, 90, 132, 80, 152], ["Z"]]
    out = [part(pin, "#ffffff", top=1, bottom=0.86), circle(80, 70, 44, "#ffeec2")]
    return icon(out + fit(key().get("shapes")[1:], 80, 70, 0.52))


def arrow():
    pts = [(56, 14), (104, 14), (104, 78), (136, 78), (80, 146), (24, 78), (56, 78)]
    out = [part(smooth_rect(pts, 6), GOLD), poly([(64, 22), (74, 22), (74, 84), (64, 84)], "#ffffff", opacity=0.45)]
    return icon(out)


def lock_shapes():
    shackle = [["M", 48, 84], ["L", 48, 58], ["C", 48, 18, 112, 18, 112, 58], ["L", 112, 84]]
    return [path(shackle, None, OUTLINE, 26), path(shackle, None, "#b0bec5", 13),
            path([["M", 54, 60], ["C", 56, 36, 72, 30, 80, 30]], None, "#ffffff", 4, opacity=0.6),
            part(rrect_cmds(28, 72, 104, 76, 18), GOLD),
            rect(36, 80, 88, 8, 4, "#ffffff", opacity=0.35),
            path([["M", 80, 100], ["L", 80, 100]], None, OUTLINE, 20),
            poly([(74, 104), (86, 104), (90, 130), (70, 130)], OUTLINE)]


def lock():
    return icon([ground(80, 152, 110)] + lock_shapes())


# ---------------------------------------------------------------- quests

def calendar_shapes(check=True):
    out = [part(rrect_cmds(20, 30, 120, 116, 16), "#ffffff", top=1, bottom=0.9),
           part(rrect_cmds(20, 30, 120, 36, 14), CORAL)]
    for x in (48, 112):
        out.append(part(rrect_cmds(x - 7, 14, 14, 30, 7), "#cfd8dc", line=5))
    for r in range(2):
        for c in range(4):
            out.append(rect(34 + c * 24, 78 + r * 24, 16, 14, 4, "#dfe5f2"))
    if check:
        out += glyph([["M", 54, 108], ["L", 74, 128], ["L", 112, 86]], "#3ccf6e", 14, 5)
    return out


def quest_login():
    return icon([ground(80, 150, 120)] + calendar_shapes())


def quest_watchads():
    out = [ground(80, 150, 120), path([["M", 60, 30], ["L", 80, 46], ["L", 104, 22]], None, OUTLINE, 7),
           part(rrect_cmds(14, 44, 132, 96, 18), "#3a4682"),
           rect(26, 56, 108, 72, 10, lin(0, 56, 0, 128, (0, "#5aa9ff"), (1, "#2d5fb8")), OUTLINE, 4),
           rect(32, 62, 40, 8, 4, "#ffffff", opacity=0.35)]
    out += [path(smooth_rect([(68, 72), (104, 92), (68, 112)], 5), "#ffffff", OUTLINE, 4.5)]
    return icon(out)


def flag_shapes(color="#e84a5f"):
    cloth = [["M", 46, 24], ["C", 72, 12, 94, 38, 136, 24], ["L", 136, 84], ["C", 94, 98, 72, 72, 46, 84], ["Z"]]
    return [part(rrect_cmds(34, 14, 14, 134, 7), "#a0703c"), circle(41, 14, 9, GOLD, OUTLINE, 5),
            part(cloth, color), poly(star_pts(90, 54, 18, 8), "#ffffff", OUTLINE, 4),
            part(rrect_cmds(18, 138, 46, 14, 7), "#7d6b5d", line=5)]


def quest_level():
    return icon([ground(80, 150, 110)] + flag_shapes())


def quest_kill():
    right = Xf.rotate(-45).then(Xf.move(C, C))
    left = Xf.scale(-1, 1).then(Xf.rotate(45)).then(Xf.move(C, C))
    look = WEAPON_LOOKS[0]
    out = [ground(80, 150, 120)]
    out += draw_parts(sword_parts(*look), left) + draw_parts(sword_parts(*look), right)
    return icon(out + [sparkle(80, 30, 14)])


def wheel_shapes(cx=80, cy=80, r=66, segments=8):
    colours = [CORAL, GOLD, TEAL, "#8e5bd6", CORAL, GOLD, TEAL, "#5aa9ff"]
    out = [circle(cx, cy, r + 8, "#7a3e10", OUTLINE, LINE), circle(cx, cy, r + 8, None, GOLD_DARK, 5)]
    step = 360 / segments
    for i in range(segments):
        a0, a1 = -90 + i * step, -90 + (i + 1) * step
        out.append(path([["M", cx, cy], ["A", cx, cy, r, a0, a1], ["Z"]], colours[i % len(colours)], shade(OUTLINE, 1.2), 2.5))
    for i in range(segments):
        a = math.radians(-90 + i * step)
        out.append(circle(cx + (r + 4) * math.cos(a), cy + (r + 4) * math.sin(a), r * 0.06, "#fff6c2", OUTLINE, 2))
    out += [circle(cx, cy, r, None, OUTLINE, 4), circle(cx, cy, r * 0.22, GOLD, OUTLINE, 5),
            circle(cx - r * 0.06, cy - r * 0.06, r * 0.07, "#ffffff", opacity=0.8),
            path([["A", cx, cy, r * 0.9, 200, 250]], None, "#ffffff", r * 0.06, opacity=0.5)]
    return out


def quest_spin():
    return icon(wheel_shapes(80, 84, 60) + [part(poly_cmds([(66, 8), (94, 8), (80, 34)]), CORAL, line=5)])


def quest_travel():
    boot = [["M", 56, 24], ["L", 104, 24], ["L", 100, 96], ["C", 122, 100, 142, 108, 142, 126], ["L", 142, 138],
            ["L", 40, 138], ["L", 42, 96], ["Z"]]
    wing = [["M", 56, 44], ["C", 36, 30, 16, 34, 8, 44], ["C", 20, 48, 24, 52, 14, 58], ["C", 28, 62, 30, 66, 22, 72],
            ["C", 36, 74, 48, 70, 56, 64], ["Z"]]
    out = [ground(90, 148, 120), part(wing, "#ffffff", top=1, bottom=0.85), part(boot, "#a0703c"),
           part(rrect_cmds(50, 20, 60, 20, 8), "#6d4c41", line=5), rect(40, 128, 102, 10, 4, "#5d4037"),
           path([["M", 62, 60], ["L", 90, 60], ["M", 62, 76], ["L", 90, 76]], None, "#f4d35e", 4),
           glint(74, 50, 10, 5, 0.3)]
    return icon(out)


def sack_shapes(color="#c08a52"):
    bag = [["M", 58, 46], ["C", 20, 70, 14, 146, 80, 146], ["C", 146, 146, 140, 70, 102, 46], ["Z"]]
    return [part(bag, color), part(poly_cmds([(56, 16), (104, 16), (94, 46), (66, 46)]), shade(color, 0.9)),
            part(rrect_cmds(54, 40, 52, 12, 6), "#e84a5f", line=5), glint(52, 84, 10, 16, 0.35)]


def quest_getitem():
    out = [ground(80, 150, 120)] + sack_shapes() + fit(coin_shapes(), 80, 106, 0.34)
    return icon(out + [sparkle(126, 32, 12), sparkle(34, 52, 8)])


def shop_bag_shapes(color=CORAL):
    out = [path([["M", 54, 58], ["L", 54, 44], ["C", 54, 14, 106, 14, 106, 44], ["L", 106, 58]], None, OUTLINE, 16),
           path([["M", 54, 58], ["L", 54, 44], ["C", 54, 14, 106, 14, 106, 44], ["L", 106, 58]], None, "#f3e1c7", 7),
           part(smooth_cmds_rect(24, 46, 112, 100), color),
           rect(34, 56, 92, 10, 5, "#ffffff", opacity=0.3)]
    return out


def smooth_cmds_rect(x, y, w, h):
    return smooth_rect([(x + 6, y), (x + w - 6, y), (x + w, y + h), (x, y + h)], 10)


def quest_spentgem():
    return icon([ground(80, 150, 120)] + shop_bag_shapes("#8e5bd6") + gem_shapes(80, 102, 0.5))


def quest_spentcoin():
    return icon([ground(80, 150, 120)] + shop_bag_shapes(TEAL_BAG) + coin_shapes(80, 100, 28))


TEAL_BAG = "#2bb39f"


def trophy_shapes():
    cup = [["M", 34, 20], ["L", 126, 20], ["C", 126, 80, 104, 100, 80, 100], ["C", 56, 100, 34, 80, 34, 20], ["Z"]]
    out = []
    for s in (-1, 1):
        h = [["M", 80 + 44 * s, 34], ["C", 80 + 64 * s, 30, 80 + 64 * s, 74, 80 + 34 * s, 78]]
        out += [path(h, None, OUTLINE, 16), path(h, None, GOLD_DARK, 6)]
    out += [part(cup, GOLD), part(rrect_cmds(70, 96, 20, 22, 4), GOLD_DARK), part(rrect_cmds(44, 114, 72, 16, 6), GOLD),
            part(rrect_cmds(34, 126, 92, 24, 8), "#6d4c41"), rect(58, 132, 44, 10, 3, "#f3e1c7", OUTLINE, 3),
            poly(star_pts(80, 54, 20, 9), "#fff6c2", GOLD_DEEP, 4), rect(44, 26, 12, 50, 6, "#ffffff", opacity=0.4)]
    return out


def quest_passlevel_500():
    return icon([ground(80, 152, 110)] + trophy_shapes() + [sparkle(132, 30, 12), sparkle(26, 98, 8)])


def gift_shapes(box=CORAL, ribbon=GOLD):
    out = []
    for s in (-1, 1):
        out.append(part([["M", 80, 46], ["C", 80 + 10 * s, 14, 80 + 46 * s, 10, 80 + 44 * s, 34], ["C", 80 + 42 * s, 48, 80 + 18 * s, 50,
                                                                                           80, 46], ["Z"]], ribbon, line=5))
    out += [part(rrect_cmds(26, 76, 108, 72, 10), box), part(rrect_cmds(18, 44, 124, 38, 10), shade(box, 1.1)),
            part(rrect_cmds(68, 44, 24, 104, 4), ribbon, line=5), circle(80, 46, 9, ribbon, OUTLINE, 5),
            rect(28, 52, 34, 8, 4, "#ffffff", opacity=0.35)]
    return out


def quest_claim_daily():
    return icon([ground(80, 152, 120)] + gift_shapes() + [sparkle(134, 30, 12)])


def quest_own_skin():
    shirt = [["M", 56, 36], ["L", 104, 36], ["L", 144, 64], ["L", 128, 92], ["L", 114, 84], ["L", 114, 146],
             ["L", 46, 146], ["L", 46, 84], ["L", 32, 92], ["L", 16, 64], ["Z"]]
    out = [path([["M", 80, 36], ["L", 80, 22], ["C", 80, 12, 96, 12, 94, 24]], None, OUTLINE, 6),
           part(shirt, "#3d7dd8"), poly([(64, 36), (80, 62), (96, 36)], GOLD, OUTLINE, 4),
           rect(46, 108, 68, 12, 4, "#7a4b2a", OUTLINE, 4), rect(74, 106, 12, 16, 3, GOLD, OUTLINE, 3),
           rect(52, 48, 10, 50, 5, "#ffffff", opacity=0.3)]
    return icon(out + [sparkle(130, 124, 11)])


# ---------------------------------------------------------------- catalogue

DESCRIPTIONS = {}
FAMILY = {"0": "goblin", "1": "skeleton", "2": "orc", "3": "bat", "4": "slime", "5": "dark knight", "6": "wolf", "7": "dark mage",
          "8": "golem", "9": "dragon (boss)"}
RANK = ["", " scout", " warrior", " chief"]
KINDS = {"00": "stick", "01": "sword", "02": "axe", "03": "spear", "04": "staff"}
OTHER = {"coin": "coin", "gem": "gem", "crystal": "crystal (ad currency)", "hero": "the hero (default skin)",
         "princess": "princess", "fist": "bare hands (no weapon)", "potion_add": "power adder",
         "flask_multiply": "power multiplier", "flask_divide": "power divider", "trap1": "spikes", "trap2": "fire pit",
         "trap3": "poison cloud", "random_power": "mystery potion", "random_weapon": "mystery weapon",
         "random_skin": "mystery skin", "bomb": "bomb", "energy_bomb": "energy bomb", "key": "key",
         "marker_key": "marker over the hero carrying a key", "arrow": "default marker over the hero", "lock": "padlock"}


def describe(name):
    if name.startswith("enemy"):
        return FAMILY[name[5]] + RANK[int(name[7])]
    if name.startswith("weapon"):
        return f"{KINDS[name[6:8]]}, tier {int(name[9]) + 1}"
    if name.startswith("skin_"):
        return f"hero bust in skin {name[5:]}"
    if name.startswith("quest_"):
        return "quest: " + name[6:].replace("_", " ")
    return OTHER.get(name, "")


def build():
    out = {"coin": coin(), "gem": gem(), "crystal": crystal(), "hero": hero_bust(HERO_SKINS[0])}
    for i, c in enumerate(HERO_SKINS):
        out[f"skin_{i:02d}"] = hero_bust(c)
    for r in range(4):
        out[f"enemy0_{r}"] = goblin(r)
        out[f"enemy1_{r}"] = skeleton(r)
        out[f"enemy2_{r}"] = orc(r)
    out.update({"enemy3_0": bat(), "enemy4_0": slime(), "enemy5_0": knight(), "enemy6_0": wolf(), "enemy7_0": mage(),
                "enemy8_0": golem(), "enemy9_0": dragon(), "princess": princess()})
    out["weapon00_0"] = icon(stick())
    for t in range(5):
        out[f"weapon01_{t}"] = icon(sword(t))
        out[f"weapon02_{t}"] = icon(axe(t))
        out[f"weapon04_{t}"] = icon(staff(t))
    for t in range(4):
        out[f"weapon03_{t}"] = icon(spear(t))
    out.update({"fist": fist(), "potion_add": potion_add(), "flask_multiply": flask_multiply(),
                "flask_divide": flask_divide(), "trap1": trap1(), "trap2": trap2(), "trap3": trap3(),
                "random_power": random_power(), "random_weapon": random_weapon(), "random_skin": random_skin(),
                "bomb": bomb(), "energy_bomb": energy_bomb(), "key": key(), "marker_key": marker_key(), "arrow": arrow(),
                "lock": lock()})
    out.update({"quest_login": quest_login(), "quest_watchads": quest_watchads(), "quest_level": quest_level(),
                "quest_kill": quest_kill(), "quest_spin": quest_spin(), "quest_travel": quest_travel(),
                "quest_getitem": quest_getitem(), "quest_spentgem": quest_spentgem(),
                "quest_spentcoin": quest_spentcoin(), "quest_passlevel_500": quest_passlevel_500(),
                "quest_claim_daily": quest_claim_daily(), "quest_own_skin": quest_own_skin()})
    for name in out:
        DESCRIPTIONS["icons/" + name] = describe(name)
    return out
