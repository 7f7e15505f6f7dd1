#!/usr/bin/env python3
"""Writes the browser app's icons: the hero in a gold crown over the night sky of the loading screen.

Usage: appicon.py OUT_DIR  ->  icon-192.png, icon-512.png (rounded tile) and icon-maskable-512.png (full
bleed, the picture inside the 80% circle a launcher may cut out). Drawn from the art format of
engine/render/VectorArt.h and rasterized with pycairo (Debian's python3-cairo).
"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import icons  # noqa: E402
from style import GOLD, GOLD_DARK, NAVY, NIGHT, OUTLINE, art, circle, fit, rad, rect, shade, sparkle  # noqa: E402

SIZE = 512
# The launcher's theme: the page's background and status bar colours.
BACKGROUND = NIGHT
THEME = NAVY


def doc(maskable):
    """The icon as art: a 512-unit tile, the picture smaller on the maskable one."""
    c = SIZE / 2
    tile = rect(0, 0, SIZE, SIZE, 0 if maskable else 96, rad(c, c * 0.8, SIZE * 0.75, (0, NAVY), (1, NIGHT)))
    shapes = [tile]
    scale = 0.78 if maskable else 1.0
    for x, y, r in ((120, 110, 10), (400, 96, 8), (430, 210, 6), (92, 250, 6), (360, 420, 7)):
        shapes.append(sparkle(c + (x - c) * scale, c + (y - c) * scale, r * scale, "#ffe9a8", 0.8))
    shapes.append(circle(c, c + 18 * scale, 178 * scale, shade(NAVY, 1.15), GOLD, 14 * scale))
    shapes.append(circle(c, c + 18 * scale, 178 * scale, None, GOLD_DARK, 4 * scale))
    hero = icons.HERO_SKINS[10]
    bust = icons.hero_bust(dict(hero, hat=lambda: icons.hair_cap("#c9a25a") + icons.crown(GOLD)))["shapes"]
    shapes += fit(bust, c, c + 6 * scale, 2.35 * scale)
    if not maskable:
        shapes.append(rect(6, 6, SIZE - 12, SIZE - 12, 90, None, OUTLINE, 12))
    return art(SIZE, SIZE, shapes)


def colour(ctx_or_pattern, hexcol, add=None):
    h = hexcol.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))
    a = int(h[6:8], 16) / 255 if len(h) == 8 else 1.0
    if add is not None:
        ctx_or_pattern.add_color_stop_rgba(add, r, g, b, a)
    else:
        ctx_or_pattern.set_source_rgba(r, g, b, a)


def paint_source(ctx, paint):
    if isinstance(paint, str):
        colour(ctx, paint)
        return
    if "linear" in paint:
        pat = cairo.LinearGradient(*paint["linear"])
    else:
        cx, cy, r = paint["radial"]
        pat = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    for offset, c in paint["stops"]:
        colour(pat, c, offset)
    ctx.set_source(pat)


def trace(ctx, s):
    ctx.new_path()
    if "rect" in s:
        x, y, w, h = s["rect"]
        r = min(s.get("radius", 0), w / 2, h / 2)
        if r <= 0:
            ctx.rectangle(x, y, w, h)
        else:
            ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
            ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
            ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
            ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
            ctx.close_path()
    elif "circle" in s:
        cx, cy, r = s["circle"]
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
    elif "ellipse" in s:
        x, y, w, h = s["ellipse"]
        ctx.save()
        ctx.translate(x + w / 2, y + h / 2)
        ctx.scale(w / 2, h / 2)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
    elif "polygon" in s:
        pts = s["polygon"]
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        if s.get("closed", True):
            ctx.close_path()
    else:
        for c in s["path"]:
            op, v = c[0], c[1:]
            if op == "M":
                ctx.move_to(*v)
            elif op == "L":
                ctx.line_to(*v)
            elif op == "C":
                ctx.curve_to(*v)
            elif op == "Q":
                x0, y0 = ctx.get_current_point()
                x1, y1, x, y = v
                ctx.curve_to(x0 + 2 / 3 * (x1 - x0), y0 + 2 / 3 * (y1 - y0), x + 2 / 3 * (x1 - x),
                             y + 2 / 3 * (y1 - y), x, y)
            elif op == "A":
                cx, cy, r, a0, a1 = v
                (ctx.arc if a1 >= a0 else ctx.arc_negative)(cx, cy, r, math.radians(a0), math.radians(a1))
            elif op == "Z":
                ctx.close_path()


def render(art_doc, px, path):
    w, h = art_doc["size"]
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, px, px)
    ctx = cairo.Context(surface)
    ctx.scale(px / w, px / h)
    for s in art_doc["shapes"]:
        opacity = s.get("opacity", 1)
        if opacity < 1:
            ctx.push_group()
        trace(ctx, s)
        if "fill" in s:
            paint_source(ctx, s["fill"])
            ctx.fill_preserve() if "stroke" in s else ctx.fill()
        if "stroke" in s:
            paint_source(ctx, s["stroke"])
            ctx.set_line_width(s.get("width", 1))
            round_join = s.get("join", "round") == "round"
            ctx.set_line_join(cairo.LINE_JOIN_ROUND if round_join else cairo.LINE_JOIN_MITER)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND if round_join else cairo.LINE_CAP_BUTT)
            ctx.stroke()
        if opacity < 1:
            ctx.pop_group_to_source()
            ctx.paint_with_alpha(opacity)
    surface.write_to_png(path)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    render(doc(False), 192, os.path.join(out, "icon-192.png"))
    render(doc(False), 512, os.path.join(out, "icon-512.png"))
    render(doc(True), 512, os.path.join(out, "icon-maskable-512.png"))


if __name__ == "__main__":
    main()
