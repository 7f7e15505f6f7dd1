"""Screen pieces (ui/<name>): panels and buttons for nine-slice use, badges, rewards, the logo and backgrounds."""
import math
import random

import icons
from style import (CORAL, CORAL_DARK, GOLD, GOLD_DARK, GOLD_DEEP, LINE, NAVY, NAVY_DEEP, NAVY_EDGE, NIGHT, OUTLINE,
                   TEAL, TEAL_DARK, Xf, alpha, art, circle, ellipse, ellipse_cmds, fit, flat, glint, glyph, ground,
                   lin, merged, part, path, place, poly, poly_cmds, rad, rect, rrect_cmds, shade, smooth_cmds,
                   sparkle, star_pts, vgrad)

DESCRIPTIONS = {}


def piece(name, doc, use):
    DESCRIPTIONS["ui/" + name] = use
    return name, doc


# ---------------------------------------------------------------- nine-slice panels and buttons

def panel(rim, face, edge_line=None):
    s = 160
    shapes = [rect(0, 6, s, s - 6, 48, "#000000", opacity=0.35),
              rect(2, 2, s - 4, s - 8, 46, "#0b0f24"),
              rect(6, 6, s - 12, s - 16, 42, lin(0, 6, 0, 40, (0, shade(rim, 1.35)), (1, rim))),
              rect(14, 14, s - 28, s - 32, 34, face),
              rect(26, 18, s - 52, 8, 4, "#ffffff", opacity=0.1)]
    if edge_line:
        shapes.append(rect(14, 14, s - 28, s - 32, 34, None, edge_line, 2))
    return art(s, s, shapes, border=[56, 60, 56, 56])


def inset(face, edge, size=96, r=24):
    return art(size, size, [rect(0, 0, size, size, r, shade(face, 0.7)),
                            rect(0, 4, size, size - 4, r, face),
                            rect(1.5, 1.5, size - 3, size - 3, r - 1, None, edge, 3)],
               border=[r + 8] * 4)


def button(top, bottom, lip):
    w, h = 220, 132
    shapes = [rect(2, 20, w - 4, h - 22, 52, "#000000", opacity=0.3),
              rect(4, 14, w - 8, h - 24, 50, lip, OUTLINE, 5),
              rect(4, 4, w - 8, h - 24, 50, lin(0, 4, 0, h - 20, (0, top), (1, bottom)), OUTLINE, 5),
              rect(26, 14, w - 52, 30, 15, "#ffffff", opacity=0.32),
              circle(36, 34, 5, "#ffffff", opacity=0.5)]
    return art(w, h, shapes, border=[64, 64, 64, 52])


def bar(face, edge):
    return art(96, 48, [rect(0, 0, 96, 48, 24, "#0b0f24"), rect(3, 3, 90, 42, 21, face),
                        rect(3, 3, 90, 42, 21, None, edge, 2)], border=[26, 22, 26, 22])


def bar_fill(color):
    return art(96, 40, [rect(0, 0, 96, 40, 20, lin(0, 0, 0, 40, (0, shade(color, 1.4)), (0.5, color), (1, shade(color, 0.8)))),
                        rect(12, 6, 72, 8, 4, "#ffffff", opacity=0.4)], border=[22, 18, 22, 18])


def counter_pill():
    w, h = 260, 84
    return art(w, h, [rect(0, 4, w, h - 4, 40, "#000000", opacity=0.3),
                      rect(2, 2, w - 4, h - 8, 38, alpha("#0b0f24", 0.82)),
                      rect(2, 2, w - 4, h - 8, 38, None, NAVY_EDGE, 3),
                      rect(20, 8, w - 40, 8, 4, "#ffffff", opacity=0.1)], border=[46, 40, 46, 36])


def tab(face, rim, lit):
    w, h = 200, 110
    shapes = [rect(2, 2, w - 4, h + 30, 34, "#0b0f24"), rect(6, 6, w - 12, h + 30, 30, rim),
              rect(12, 12, w - 24, h + 30, 24, face)]
    if lit:
        shapes.append(rect(24, 16, w - 48, 10, 5, "#ffffff", opacity=0.3))
    return art(w, h, shapes, border=[44, 0, 44, 44])


# ---------------------------------------------------------------- ribbons, stars, rewards

def ribbon(band, trim, back):
    w, h = 760, 200
    tail = [(8, 76), (150, 76), (150, 176), (8, 176), (44, 126)]
    mirror = Xf.scale(-1, 1, w / 2, 0)
    shapes = [ground(w / 2, 190, 640, 16, 0.25),
              part(poly_cmds(tail), back), part(mirror.cmds(poly_cmds(tail)), back),
              poly([(110, 150), (150, 176), (150, 150)], shade(back, 0.55)),
              poly(mirror.pts([(110, 150), (150, 176), (150, 150)]), shade(back, 0.55)),
              part([["M", 100, 40], ["Q", w / 2, 4, w - 100, 40], ["L", w - 100, 150], ["Q", w / 2, 114, 100, 150], ["Z"]], band,
                   top=1.25, bottom=0.8),
              path([["M", 112, 54], ["Q", w / 2, 20, w - 112, 54]], None, trim, 6),
              path([["M", 112, 136], ["Q", w / 2, 102, w - 112, 136]], None, trim, 6),
              path([["M", 130, 60], ["Q", w / 2, 30, w - 130, 60]], None, "#ffffff", 8, opacity=0.25)]
    return art(w, h, shapes, border=[160, 0, 160, 0])


def star(filled=True):
    pts = star_pts(80, 86, 72, 34)
    cmds = icons.smooth_rect(pts, 7)
    if not filled:
        return art(160, 160, [path(cmds, "#151a38", OUTLINE), path(icons.smooth_rect(star_pts(80, 88, 56, 26), 5), None,
                                                                  "#0b0f24", 6, opacity=0.8)])
    return art(160, 160, [ground(80, 152, 100, 12), path(cmds, rad(64, 56, 90, (0, "#fff6c2"), (0.55, GOLD), (1, GOLD_DARK)),
                                                           OUTLINE),
                          path(icons.smooth_rect(star_pts(80, 90, 40, 19), 4), None, "#ffffff", 4, opacity=0.35),
                          glint(58, 58, 10, 6, 0.6)])


def chest(open_):
    wood, band = "#a1662f", GOLD
    shapes = [ground(110, 182, 190, 16)]
    if open_:
        shapes += [circle(110, 84, 80, rad(110, 84, 80, (0, "#fff59dd0"), (1, "#fff59d00")))]
        shapes += [part([["M", 26, 78], ["L", 194, 78], ["L", 178, 18], ["L", 42, 18], ["Z"]], shade(wood, 0.8)),
                   rect(50, 26, 120, 44, 8, "#4e2a14")]
        shapes += fit(icons.coin_shapes(), 80, 82, 0.32) + fit(icons.coin_shapes(), 140, 80, 0.3) + \
            fit(icons.gem_shapes(), 110, 72, 0.36) + fit(icons.coin_shapes(), 110, 92, 0.3)
    shapes += [part(rrect_cmds(20, 86, 180, 88, 12), wood), rect(20, 86, 180, 20, 8, shade(wood, 0.75), OUTLINE, 5),
               part(rrect_cmds(42, 86, 22, 88, 4), band, line=5), part(rrect_cmds(156, 86, 22, 88, 4), band, line=5)]
    if not open_:
        shapes += [part([["M", 20, 92], ["C", 20, 30, 200, 30, 200, 92], ["Z"]], wood),
                   part([["M", 42, 92], ["C", 42, 46, 64, 40, 64, 40], ["L", 64, 92], ["Z"]], band, line=5),
                   part([["M", 156, 40], ["C", 156, 40, 178, 46, 178, 92], ["L", 156, 92], ["Z"]], band, line=5),
                   path([["M", 70, 50], ["Q", 110, 38, 150, 50]], None, "#ffffff", 5, opacity=0.3)]
    shapes += [part(rrect_cmds(92, 84, 36, 42, 8), band, line=5), circle(110, 100, 5, OUTLINE),
               poly([(107, 102), (113, 102), (115, 116), (105, 116)], OUTLINE)]
    if open_:
        shapes += [sparkle(40, 30, 14), sparkle(186, 40, 11), sparkle(150, 10, 8)]
    return art(220, 190, shapes)


def coin_pile():
    out = [ground(110, 150, 200, 18)]
    for x, y in ((50, 110), (170, 112), (80, 96), (140, 98), (110, 80), (110, 112), (66, 126), (154, 128), (110, 130)):
        out += fit(icons.coin_shapes(), x, y, 0.42)
    return art(220, 160, out + [sparkle(190, 40, 12), sparkle(30, 56, 9)])


def gem_pile():
    out = [ground(110, 150, 200, 18)]
    for x, y, s in ((60, 112, 0.5), (160, 112, 0.5), (110, 88, 0.6), (86, 124, 0.5), (136, 126, 0.5)):
        out += fit(icons.gem_shapes(), x, y, s)
    return art(220, 160, out + [sparkle(190, 40, 12), sparkle(28, 60, 9)])


def glow_rays():
    c, r = 200, 196
    shapes = [circle(c, c, r, rad(c, c, r, (0, "#fff6c2c0"), (0.4, "#ffc94a60"), (1, "#ffc94a00")))]
    for i in range(12):
        a0, a1 = i * 30 - 6, i * 30 + 6
        shapes.append(path([["M", c, c], ["A", c, c, r, a0, a1], ["Z"]],
                           rad(c, c, r, (0, "#ffffffa0"), (1, "#ffffff00"))))
    return art(400, 400, shapes)


# ---------------------------------------------------------------- small badges and symbols

def round_badge(color, shapes, size=120):
    k = size / 160
    base = [circle(80, 86, 70, "#000000", opacity=0.3), circle(80, 80, 70, vgrad(color, 10, 150), OUTLINE),
            path([["A", 80, 80, 58, 200, 250]], None, "#ffffff", 8, opacity=0.45)]
    return art(size, size, place(base + shapes, Xf.scale(k)))


def close_button():
    return round_badge(CORAL, glyph([["M", 56, 56], ["L", 104, 104], ["M", 104, 56], ["L", 56, 104]], "#ffffff", 18, 6))


def plus_button():
    return round_badge("#43c45a", glyph([["M", 80, 50], ["L", 80, 110], ["M", 50, 80], ["L", 110, 80]], "#ffffff", 18, 6), 96)


def check_badge():
    return round_badge("#43c45a", glyph([["M", 50, 82], ["L", 72, 104], ["L", 112, 60]], "#ffffff", 18, 6), 96)


def arrow_button(left):
    pts = [(98, 44), (58, 80), (98, 116)] if left else [(62, 44), (102, 80), (62, 116)]
    return round_badge(TEAL, glyph([["M", *pts[0]], ["L", *pts[1]], ["L", *pts[2]]], "#ffffff", 18, 6), 110)


def gear():
    teeth, r_out, r_in, cx = 8, 70, 54, 80
    pts = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        for da, r in ((-0.2, r_in), (-0.13, r_out), (0.13, r_out), (0.2, r_in)):
            pts.append((cx + r * math.cos(a + da), cx + r * math.sin(a + da)))
    body = icons.smooth_rect(pts, 3) + ellipse_cmds(cx, cx, 22, 22, ccw=True)
    return art(160, 160, [ground(80, 152, 110, 12),
                          path(body, lin(0, 10, 0, 150, (0, "#e3e9f5"), (0.6, "#aab6cc"), (1, "#6f7d99")), OUTLINE),
                          circle(cx, cx, 36, None, "#ffffff", 5, opacity=0.35),
                          circle(cx, cx, 22, None, OUTLINE, 4)])


def shop_bag():
    out = [ground(80, 152, 120)] + icons.shop_bag_shapes(CORAL)
    out += [poly(icons.star_pts(80, 100, 24, 11), "#fff6c2", OUTLINE, 4), sparkle(132, 34, 12)]
    return art(160, 160, out)


def scroll():
    paper = "#f3e1c7"
    out = [ground(80, 152, 120),
           part(rrect_cmds(30, 26, 100, 114, 8), paper, top=1.05, bottom=0.88),
           part(rrect_cmds(18, 14, 124, 24, 12), shade(paper, 0.85)),
           part(rrect_cmds(18, 128, 124, 24, 12), shade(paper, 0.85))]
    for y in (56, 74, 92):
        out.append(rect(46, y, 68 if y != 92 else 44, 7, 3.5, "#b89a7a"))
    out += [circle(106, 110, 14, CORAL_DARK, OUTLINE, 4), poly(star_pts(106, 110, 7, 3), "#ffd0d0")]
    return art(160, 160, out)


def wheel():
    return art(480, 480, place(icons.wheel_shapes(80, 80, 70), Xf.scale(3)))


def wheel_pointer():
    pts = [(20, 10), (100, 10), (60, 120)]
    return art(120, 140, [path(icons.smooth_rect(pts, 10), vgrad(CORAL, 10, 120), OUTLINE, 6),
                          circle(60, 36, 14, GOLD, OUTLINE, 5), glint(44, 22, 10, 4, 0.4)], pivot=[0.5, 0.2])


def calendar():
    return art(160, 160, [ground(80, 150, 120)] + icons.calendar_shapes(check=False) +
               [poly(star_pts(100, 120, 14, 6), GOLD, OUTLINE, 3.5)])


def play_arrow():
    pts = [(44, 24), (136, 80), (44, 136)]
    return art(160, 160, [path(icons.smooth_rect(pts, 16), lin(0, 24, 0, 136, (0, "#ffffff"), (1, "#dfe7ff")), OUTLINE, 7),
                          poly([(56, 44), (64, 48), (64, 92), (56, 96)], "#ffffff", opacity=0.6)])


def home():
    roof = [(80, 18), (148, 78), (130, 78), (130, 140), (30, 140), (30, 78), (12, 78)]
    out = [ground(80, 150, 130), part(rrect_cmds(104, 30, 18, 40, 4), "#8d6e63"),
           part(poly_cmds([(30, 76), (130, 76), (130, 140), (30, 140)]), "#fff3e0", top=1, bottom=0.88),
           part(icons.smooth_rect([(80, 16), (152, 80), (8, 80)], 8), CORAL),
           part(rrect_cmds(64, 96, 32, 44, 8), "#a1662f", line=5), circle(88, 120, 3.5, GOLD),
           part(rrect_cmds(102, 92, 20, 20, 4), "#5aa9ff", line=4)]
    del roof
    return art(160, 160, out)


def lock_badge():
    base = [circle(80, 86, 72, "#000000", opacity=0.3), circle(80, 80, 72, "#1d2550", OUTLINE),
            circle(80, 80, 64, None, GOLD, 5)]
    return art(100, 100, place(base + fit(icons.lock_shapes(), 80, 84, 0.7), Xf.scale(100 / 160)))


def ad_badge():
    w, h = 150, 96
    cam = [part(rrect_cmds(30, 28, 62, 44, 10), "#ffffff", top=1, bottom=0.88, line=5),
           part(poly_cmds([(92, 44), (118, 30), (118, 70), (92, 56)]), "#ffffff", top=1, bottom=0.88, line=5),
           poly([(52, 38), (70, 50), (52, 62)], "#f07c1b")]
    return art(w, h, [rect(2, 8, w - 4, h - 10, 26, "#000000", opacity=0.3),
                      rect(4, 4, w - 8, h - 12, 24, lin(0, 4, 0, h - 8, (0, "#ffb347"), (1, "#f07c1b")), OUTLINE, 5),
                      rect(18, 10, w - 36, 12, 6, "#ffffff", opacity=0.3)] + cam)


# ---------------------------------------------------------------- home, game and settings symbols

def sym(shapes, ground_w=0):
    return art(160, 160, ([ground(80, 150, ground_w)] if ground_w else []) + shapes)


def castle_icon():
    stone = "#7b87c0"
    out = []
    for x in (18, 110):
        out += [part(rrect_cmds(x, 46, 32, 96, 4), shade(stone, 0.9)),
                part(icons.smooth_rect([(x - 8, 50), (x + 16, 12), (x + 40, 50)], 4), CORAL)]
    out += [part(poly_cmds([(44, 142), (44, 66), (56, 66), (56, 76), (68, 76), (68, 66), (92, 66), (92, 76), (104, 76),
                            (104, 66), (116, 66), (116, 142)]), stone),
            part(rrect_cmds(64, 100, 32, 42, 14), "#5d4037", line=5), rect(26, 70, 16, 22, 8, "#1b1030"),
            rect(118, 70, 16, 22, 8, "#1b1030"), rect(30, 74, 8, 14, 4, GOLD), rect(122, 74, 8, 14, 4, GOLD),
            path([["M", 80, 66], ["L", 80, 40]], None, OUTLINE, 4), poly([(80, 40), (102, 46), (80, 52)], GOLD, OUTLINE, 3.5)]
    return sym(out, 140)


def medal():
    out = [part(poly_cmds([(52, 10), (76, 10), (92, 70), (68, 70)]), "#3d7dd8"),
           part(poly_cmds([(108, 10), (84, 10), (68, 70), (92, 70)]), CORAL),
           circle(80, 102, 46, rad(66, 86, 70, (0, "#fff6c2"), (0.5, GOLD), (1, GOLD_DARK)), OUTLINE),
           circle(80, 102, 34, None, GOLD_DEEP, 4), poly(star_pts(80, 104, 24, 11), "#fff6c2", GOLD_DEEP, 4),
           glint(62, 82, 9, 5, 0.6)]
    return sym(out + [sparkle(134, 60, 11)])


def ad_shop():
    tv = icons.quest_watchads()["shapes"][1:]
    return sym(fit(tv, 74, 74, 0.86) + fit(icons.gift_shapes(), 122, 118, 0.42), 130)


def gamepad():
    body = [["M", 40, 52], ["L", 120, 52], ["C", 148, 52, 156, 110, 146, 126], ["C", 138, 140, 120, 136, 108, 118],
            ["L", 52, 118], ["C", 40, 136, 22, 140, 14, 126], ["C", 4, 110, 12, 52, 40, 52], ["Z"]]
    out = [part(body, "#5b6aa6"), rect(36, 72, 12, 36, 3, "#1b1030"), rect(24, 84, 36, 12, 3, "#1b1030"),
           circle(112, 78, 8, CORAL, OUTLINE, 3.5), circle(128, 94, 8, TEAL, OUTLINE, 3.5),
           circle(96, 94, 8, GOLD, OUTLINE, 3.5), circle(112, 110, 8, "#5aa9ff", OUTLINE, 3.5),
           rect(40, 58, 80, 8, 4, "#ffffff", opacity=0.3)]
    return sym(out, 130)


def backpack():
    out = [path([["M", 56, 40], ["C", 56, 12, 104, 12, 104, 40]], None, OUTLINE, 16),
           path([["M", 56, 40], ["C", 56, 12, 104, 12, 104, 40]], None, "#8d5a34", 7),
           part(rrect_cmds(28, 36, 104, 110, 30), "#c0783c"), part(rrect_cmds(44, 90, 72, 44, 12), shade("#c0783c", 0.85)),
           part([["M", 28, 70], ["C", 28, 36, 132, 36, 132, 70], ["L", 132, 78], ["L", 28, 78], ["Z"]], "#a0622e"),
           rect(72, 68, 16, 22, 5, GOLD, OUTLINE, 4), rect(48, 100, 64, 6, 3, shade("#c0783c", 0.6)),
           glint(50, 54, 12, 5, 0.35)]
    return sym(out, 120)


def map_icon():
    paper = ["#f3e1c7", "#e6cfa8", "#f3e1c7"]
    out = []
    xs = [(20, 30, 66, 20), (66, 20, 96, 30), (96, 30, 142, 20)]
    for i, (x0, y0, x1, y1) in enumerate(xs):
        out.append(part(poly_cmds([(x0, y0), (x1, y1), (x1, y1 + 110), (x0, y0 + 110)]), paper[i], top=1.05, bottom=0.9))
    out += [path([["M", 34, 116], ["C", 50, 90, 80, 110, 96, 80], ["C", 104, 66, 110, 64, 116, 60]], None, CORAL_DARK, 5),
            path([["M", 110, 46], ["L", 126, 62], ["M", 126, 46], ["L", 110, 62]], None, CORAL_DARK, 6),
            circle(34, 116, 6, "#3d7dd8", OUTLINE, 3)]
    return sym(out, 130)


def bolt():
    pts = [(96, 10), (34, 92), (74, 92), (58, 150), (128, 62), (86, 62), (108, 10)]
    return sym([path(icons.smooth_rect(pts, 4), lin(0, 10, 0, 150, (0, "#fff6c2"), (0.5, GOLD), (1, GOLD_DARK)), OUTLINE),
                poly([(92, 22), (52, 84), (62, 84), (98, 26)], "#ffffff", opacity=0.5)])


def replay():
    cx, cy, r, a0, a1 = 80, 86, 46, -20, 250
    t = math.radians(a1)
    ex, ey = cx + r * math.cos(t), cy + r * math.sin(t)
    dx, dy = -math.sin(t), math.cos(t)  # clockwise tangent at the end
    nx, ny = -dy, dx
    head = [(ex + 30 * dx, ey + 30 * dy), (ex + 24 * nx - 6 * dx, ey + 24 * ny - 6 * dy),
            (ex - 24 * nx - 6 * dx, ey - 24 * ny - 6 * dy)]
    arc = [["A", cx, cy, r, a0, a1]]
    return sym([path(arc, None, OUTLINE, 34), path(icons.smooth_rect(head, 5), "#ffffff", OUTLINE, 6),
                path(arc, None, "#ffffff", 20), poly(head, "#ffffff"),
                path([["A", cx, cy, r, 110, 170]], None, "#dfe7ff", 6)])


def magnifier():
    return sym([path([["M", 98, 100], ["L", 140, 142]], None, OUTLINE, 32), path([["M", 100, 102], ["L", 138, 140]], None, "#8d5a34", 18),
                circle(66, 66, 50, "#bfe8ff", OUTLINE, LINE), circle(66, 66, 50, None, "#cfd8dc", 10),
                circle(66, 66, 56, None, OUTLINE, 4), circle(66, 66, 44, None, OUTLINE, 4),
                glint(52, 50, 14, 8, 0.8)])


def bulb():
    glass = circle(80, 64, 48, vgrad(GOLD, 16, 112), OUTLINE, LINE)
    return sym([glass, glint(64, 46, 14, 10, 0.8),
                rect(56, 110, 48, 16, 6, "#e6e9f0", OUTLINE, 4), rect(60, 126, 40, 14, 6, "#c7ccd8", OUTLINE, 4),
                rect(70, 140, 20, 10, 4, "#8a8f9c", OUTLINE, 4)])


def slash():
    return icons.glyph([["M", 26, 134], ["L", 134, 26]], CORAL, 14, 5)


def note(off):
    out = [path([["M", 62, 116], ["L", 62, 34], ["L", 126, 20], ["L", 126, 100]], None, OUTLINE, 24),
           path([["M", 62, 116], ["L", 62, 34], ["L", 126, 20], ["L", 126, 100]], None, "#ffffff", 11),
           ellipse(26, 98, 40, 32, "#ffffff", OUTLINE), ellipse(90, 84, 40, 32, "#ffffff", OUTLINE)]
    return sym(out + (slash() if off else []))


def speaker(off):
    out = [path(icons.smooth_rect([(20, 60), (52, 60), (92, 26), (92, 134), (52, 100), (20, 100)], 6), "#ffffff", OUTLINE)]
    if not off:
        for r in (24, 44):
            arc = [["A", 92, 80, r, -45, 45]]
            out += [path(arc, None, OUTLINE, 16), path(arc, None, "#ffffff", 6)]
    return sym(out + (slash() if off else []))


def phone(off):
    out = [part(rrect_cmds(50, 18, 60, 124, 14), "#5b6aa6"), rect(58, 30, 44, 90, 6, "#bfe8ff", OUTLINE, 4),
           circle(80, 130, 5, "#ffffff")]
    if not off:
        for x, s in ((30, 1), (130, -1)):
            zig = [["M", x, 46], ["L", x - 10 * s, 62], ["L", x, 78], ["L", x - 10 * s, 94], ["L", x, 110]]
            out += [path(zig, None, OUTLINE, 14), path(zig, None, "#ffffff", 5)]
    return sym(out + (slash() if off else []))


def shield():
    body = [["M", 80, 12], ["C", 104, 26, 124, 28, 140, 28], ["C", 140, 90, 120, 126, 80, 150], ["C", 40, 126, 20, 90, 20, 28],
            ["C", 36, 28, 56, 26, 80, 12], ["Z"]]
    return sym([part(body, "#3d7dd8"), path([["M", 80, 26], ["C", 98, 36, 114, 38, 126, 38], ["C", 124, 88, 108, 114, 80, 134]], None,
                                             "#ffffff", 4, opacity=0.35)] +
               icons.glyph([["M", 54, 80], ["L", 74, 100], ["L", 108, 62]], "#ffffff", 14, 5))


# ---------------------------------------------------------------- logo and backgrounds

LETTERS = {
    "P": ([["M", 0, 0], ["L", 55, 0], ["C", 86, 0, 96, 16, 96, 40], ["C", 96, 64, 86, 80, 55, 80], ["L", 32, 80], ["L", 32, 120],
           ["L", 0, 120], ["Z"], ["M", 32, 24], ["L", 32, 56], ["L", 52, 56], ["C", 62, 56, 64, 50, 64, 40],
           ["C", 64, 30, 62, 24, 52, 24], ["Z"]], 96),
    "A": ([["M", 0, 120], ["L", 32, 0], ["L", 70, 0], ["L", 102, 120], ["L", 70, 120], ["L", 64, 96], ["L", 38, 96],
           ["L", 32, 120], ["Z"], ["M", 51, 34], ["L", 43, 72], ["L", 59, 72], ["Z"]], 102),
    "R": ([["M", 0, 0], ["L", 55, 0], ["C", 86, 0, 96, 16, 96, 38], ["C", 96, 55, 88, 66, 74, 72], ["L", 100, 120], ["L", 64, 120],
           ["L", 44, 78], ["L", 32, 78], ["L", 32, 120], ["L", 0, 120], ["Z"], ["M", 32, 24], ["L", 32, 54], ["L", 52, 54],
           ["C", 62, 54, 64, 48, 64, 39], ["C", 64, 30, 62, 24, 52, 24], ["Z"]], 100),
    "E": ([["M", 0, 0], ["L", 88, 0], ["L", 88, 26], ["L", 32, 26], ["L", 32, 47], ["L", 78, 47], ["L", 78, 72], ["L", 32, 72],
           ["L", 32, 94], ["L", 90, 94], ["L", 90, 120], ["L", 0, 120], ["Z"]], 90),
    "T": ([["M", 0, 0], ["L", 96, 0], ["L", 96, 28], ["L", 64, 28], ["L", 64, 120], ["L", 32, 120], ["L", 32, 28], ["L", 0, 28],
           ["Z"]], 96),
}


def word(text, x, y, scale, gap=10):
    """Block letters as (commands, x offset) at a baseline, each letter placed and slightly tilted."""
    out = []
    cx = x
    for i, ch in enumerate(text):
        cmds, w = LETTERS[ch]
        tilt = (-3, 2, -2, 3, -2, 2, -3)[i % 7]
        xf = Xf.rotate(tilt, w / 2, 60).then(Xf.scale(scale)).then(Xf.move(cx, y))
        out.append(xf.cmds(cmds))
        cx += (w + gap) * scale
    return out


def logo():
    w, h = 900, 520
    stone, stone_dark = "#5b6aa6", "#3a4682"
    shapes = [ground(w / 2, 500, 760, 30, 0.3)]
    towers = []
    for x in (90, 690):
        towers += [part(rrect_cmds(x, 76, 120, 170, 8), stone),
                   part(poly_cmds([(x - 14, 86), (x + 60, 30), (x + 134, 86)]), CORAL_DARK),
                   rect(x + 56, 2, 8, 34, 4, "#6d4c41", OUTLINE, 3),
                   path([["M", x + 64, 4], ["L", x + 110, 14], ["L", x + 64, 26], ["Z"]], GOLD, OUTLINE, 4)]
        towers += [rect(x + 44, 112, 32, 46, 16, "#1b1030", OUTLINE, 4), rect(x + 50, 120, 20, 30, 10, GOLD, opacity=0.9)]
    wall = [["M", 70, 150]]
    for i in range(9):
        x0 = 70 + i * 84
        wall += [["L", x0, 110], ["L", x0 + 46, 110], ["L", x0 + 46, 150], ["L", min(x0 + 84, 830), 150]]
    wall += [["L", 830, 150], ["L", 830, 380], ["L", 70, 380], ["Z"]]
    shapes += [part(wall, stone)]
    for row in range(3):
        for i in range(8):
            bx = 86 + i * 92 + (46 if row % 2 else 0)
            if bx + 70 < 820:
                shapes.append(rect(bx, 176 + row * 58, 70, 40, 8, stone_dark, opacity=0.55))
    shapes += towers
    scale = 1.02
    letters = word("PARAPET", (w - 738 * scale) / 2, 196, scale, 8)
    for cmds in letters:
        shapes.append(path(Xf.move(0, 12).cmds(cmds), "#1b1030"))
    for cmds in letters:
        shapes.append(path(cmds, None, OUTLINE, 18))
    for cmds in letters:
        shapes.append(path(cmds, lin(0, 196, 0, 320, (0, "#fff6c2"), (0.45, GOLD), (1, GOLD_DARK)), GOLD_DEEP, 3))
    rib = ribbon(CORAL, GOLD, CORAL_DARK)
    shapes += place(rib["shapes"], Xf.scale(0.8, 0.62).then(Xf.move(146, 372)))
    shapes += [poly(star_pts(450 + dx, 436, 16, 7), GOLD, OUTLINE, 4) for dx in (-60, 0, 60)]
    return art(w, h, shapes)


def stars(rng, count, w, h, top=0.0):
    out = []
    for _ in range(count):
        x, y, r = rng.uniform(6, w - 6), rng.uniform(top + 6, h), rng.choice((1.2, 1.6, 2.2))
        out.append(circle(x, y, r, "#ffffff", opacity=round(rng.uniform(0.4, 0.95), 2)))
    return out


def castle_silhouette(x, base, s, color, windows=None):
    """A castle outline as one polygon: walls with crenellations, towers with pointed roofs."""
    blocks = [(0, 60, 170, True), (60, 140, 120, False), (140, 200, 230, True), (200, 280, 120, False),
              (280, 340, 170, True)]
    pts = [(0, 0)]
    for x0, x1, top, roof in blocks:
        pts.append((x0, top))
        if roof:
            pts += [(x0 - 8, top), (x0 - 8, top + 10), ((x0 + x1) / 2, top + 80), (x1 + 8, top + 10), (x1 + 8, top)]
        else:
            xx, up = x0, False
            while xx < x1 - 0.5:
                nx = min(xx + 13.3, x1)
                h = top + (13 if up else 0)
                pts += [(xx, h), (nx, h)]
                xx, up = nx, not up
        pts.append((x1, top))
    pts.append((340, 0))
    shapes = [poly([(x + px * s, base - py * s) for px, py in pts], color)]
    if windows:
        for wx, wy in ((30, 120), (170, 180), (170, 120), (310, 120), (100, 70), (240, 70)):
            shapes.append(rect(x + (wx - 7) * s, base - wy * s, 14 * s, 22 * s, 7 * s, windows, opacity=0.9))
        shapes.append(rect(x + 150 * s, base - 60 * s, 40 * s, 60 * s, 20 * s, shade(color, 0.6)))
    return shapes


def bg_loading():
    w, h = 540, 960
    rng = random.Random(7)
    shapes = [rect(0, 0, w, h, 0, lin(0, 0, 0, h, (0, "#0b1030"), (0.55, "#27336b"), (1, "#5a3f7a")))]
    shapes += stars(rng, 46, w, h * 0.6)
    shapes += [circle(410, 170, 90, rad(410, 170, 90, (0, "#fff6c260"), (1, "#fff6c200"))),
               circle(410, 170, 46, "#fff3c4"), circle(394, 158, 9, "#f0ddb0"), circle(426, 186, 6, "#f0ddb0")]
    shapes += [path(smooth_cmds([(-40, 760), (120, 660), (300, 700), (460, 640), (600, 700), (600, 980), (-40, 980)]),
                    "#2a2a5e")]
    shapes += castle_silhouette(90, 800, 1.06, "#141634", windows=GOLD)
    shapes += [rect(0, 790, w, 170, 0, lin(0, 790, 0, 960, (0, "#141634"), (1, "#0b0c22")))]
    shapes += [rect(0, 0, w, h, 0, rad(w / 2, h / 2, 640, (0.6, "#00000000"), (1, "#00000080")))]
    return art(w, h, shapes)


def bg_home():
    w, h = 540, 960
    rng = random.Random(3)
    shapes = [rect(0, 0, w, h, 0, lin(0, 0, 0, h, (0, "#3b6fd1"), (0.5, "#7fb6f0"), (0.75, "#ffd9a8"), (1, "#ffc08a")))]
    for cx, cy, s in ((110, 180, 1.0), (420, 280, 0.8), (300, 110, 0.6)):
        puffs = [circle(cx - 40 * s, cy, 30 * s, "#ffffff"), circle(cx, cy - 18 * s, 40 * s, "#ffffff"),
                 circle(cx + 44 * s, cy, 28 * s, "#ffffff"), rect(cx - 70 * s, cy, 140 * s, 28 * s, 14 * s, "#ffffff")]
        shapes += [{**p, "opacity": 0.85} for p in puffs]
    del rng
    shapes += [path(smooth_cmds([(-60, 640), (90, 520), (220, 600), (380, 500), (600, 620), (600, 980), (-60, 980)]),
                    lin(0, 500, 0, 700, (0, "#8e9ed6"), (1, "#6a78b8")))]
    shapes += castle_silhouette(150, 690, 0.72, "#54609e", windows="#ffe08a")
    shapes += [path(smooth_cmds([(-60, 720), (160, 660), (380, 700), (600, 650), (600, 980), (-60, 980)]),
                    lin(0, 650, 0, 960, (0, "#6fc36a"), (1, "#3f8f4a")))]
    shapes += [path(smooth_cmds([(-60, 820), (200, 780), (420, 820), (600, 790), (600, 980), (-60, 980)]),
                    lin(0, 780, 0, 960, (0, "#58b05a"), (1, "#2f6f3a")))]
    for x, y, s in ((60, 760, 1.0), (480, 740, 0.9), (420, 840, 1.1), (120, 870, 0.8)):
        shapes += [rect(x - 5 * s, y, 10 * s, 30 * s, 3, "#6d4c41"),
                   circle(x, y - 6 * s, 26 * s, "#3f9a4a", OUTLINE, 4), circle(x - 8 * s, y - 14 * s, 9 * s, "#ffffff", opacity=0.2)]
    return art(w, h, shapes)


def build():
    items = [
        piece("panel", panel(NAVY_EDGE, NAVY), "frame of every pop-up: navy, light rim, flat centre (sliced)"),
        piece("panel_gold", panel(GOLD, NAVY, GOLD_DARK), "important pop-up (victory, rewards): gold rim (sliced)"),
        piece("panel_inner", inset("#1b2248", NAVY_EDGE), "inset card inside a panel: grid cells, slots (sliced)"),
        piece("panel_row", inset("#2e3a72", "#4a58a0"), "list row (quests, shop lines) (sliced)"),
        piece("button_orange", button("#ffc45a", "#f07c1b", "#b5520e"), "main action button (sliced)"),
        piece("button_teal", button("#6cf0d8", TEAL_DARK, "#12705f"), "secondary action button (sliced)"),
        piece("button_red", button("#ff8a8a", "#e04a55", "#9e2a36"), "cancel / danger button (sliced)"),
        piece("button_grey", button("#c9d0e6", "#8a94b8", "#5a6388"), "disabled or neutral button (sliced)"),
        piece("button_green", button("#8ef08a", "#3fb24f", "#257a32"), "claim / buy button (sliced)"),
        piece("bar_bg", bar("#0e1330", NAVY_EDGE), "progress bar back (sliced)"),
        piece("bar_fill", bar_fill(TEAL), "progress bar fill (sliced, or FILLED)"),
        piece("bar_fill_gold", bar_fill(GOLD), "gold progress bar fill (sliced, or FILLED)"),
        piece("counter_pill", counter_pill(), "currency counter back; put the coin/gem icon over its left end (sliced)"),
        piece("tab_on", tab(NAVY, GOLD, True), "selected tab, open at the bottom (sliced)"),
        piece("tab_off", tab("#1b2248", NAVY_EDGE, False), "unselected tab (sliced)"),
        piece("ribbon_victory", ribbon(CORAL, GOLD, CORAL_DARK), "title ribbon for \"VICTORY\" (text over it)"),
        piece("ribbon_defeat", ribbon("#6a7396", "#c9d0e6", "#464e70"), "title ribbon for \"DEFEAT\" (text over it)"),
        piece("star", star(True), "earned star"),
        piece("star_empty", star(False), "star slot not earned"),
        piece("chest_closed", chest(False), "reward chest, closed"),
        piece("chest_open", chest(True), "reward chest, open with coins and a gem"),
        piece("coin_pile", coin_pile(), "shop pack of coins"),
        piece("gem_pile", gem_pile(), "shop pack of gems"),
        piece("glow_rays", glow_rays(), "light rays behind a reward (rotate slowly)"),
        piece("btn_close", close_button(), "close \"X\" button"),
        piece("btn_plus", plus_button(), "small \"+\" next to a counter"),
        piece("check", check_badge(), "done / claimed tick"),
        piece("arrow_left", arrow_button(True), "previous page"),
        piece("arrow_right", arrow_button(False), "next page"),
        piece("gear", gear(), "settings"),
        piece("shop_bag", shop_bag(), "shop"),
        piece("scroll", scroll(), "quests"),
        piece("wheel", wheel(), "lucky wheel, 8 segments, first segment at the top going clockwise"),
        piece("wheel_pointer", wheel_pointer(), "pointer over the wheel's top (pivot near its hub)"),
        piece("calendar", calendar(), "daily reward"),
        piece("play", play_arrow(), "play arrow for the play button"),
        piece("home", home(), "home"),
        piece("lock_badge", lock_badge(), "locked item badge"),
        piece("ad_badge", ad_badge(), "watch-a-video badge on rewarded buttons"),
        piece("castle", castle_icon(), "home: castle screen"),
        piece("event", medal(), "home: event screen"),
        piece("ad_shop", ad_shop(), "home: advertisement shop (free rewards for videos)"),
        piece("link_game", gamepad(), "home: more games"),
        piece("bag", backpack(), "in game: the hero's bag"),
        piece("minimap", map_icon(), "in game: minimap toggle"),
        piece("power", bolt(), "in game: power boost"),
        piece("replay", replay(), "in game: replay the level"),
        piece("zoom", magnifier(), "in game: zoom mode switch"),
        piece("hint", bulb(), "in game: hint"),
        piece("music_on", note(False), "settings: music on"),
        piece("music_off", note(True), "settings: music off"),
        piece("sound_on", speaker(False), "settings: sound on"),
        piece("sound_off", speaker(True), "settings: sound off"),
        piece("vibration_on", phone(False), "settings: vibration on"),
        piece("vibration_off", phone(True), "settings: vibration off"),
        piece("privacy", shield(), "settings: privacy options"),
        piece("logo", logo(), "title logo \"PARAPET\""),
        piece("bg_loading", bg_loading(), "loading screen background (night, castle)"),
        piece("bg_home", bg_home(), "home screen background"),
    ]
    return dict(items)
