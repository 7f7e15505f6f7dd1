"""Shape helpers and the house style: flat fills with a top-lit gradient, a dark outline, a soft
highlight and a ground shadow. Art units, y down; every shape is a dict of the art JSON format."""
import math

OUTLINE = "#2b1d2e"
LINE = 6  # outline width on a 160-unit icon canvas
KAPPA = 0.5523

# The UI palette (deep navy panels, gold accents, teal, coral).
NIGHT = "#141a33"
NAVY = "#232c56"
NAVY_EDGE = "#3a4682"
NAVY_DEEP = "#1d2550"
GOLD = "#ffc94a"
GOLD_DARK = "#e08e1b"
GOLD_DEEP = "#b86e12"
TEAL = "#3dd9c1"
TEAL_DARK = "#1e9e8a"
CORAL = "#ff6b6b"
CORAL_DARK = "#c23b4a"
SKY = "#5aa9ff"
TEXT = "#f4f6ff"
MUTED = "#9aa5d1"


def n(v):
    r = round(v, 1)
    return int(r) if r == int(r) else r


def rgb(c):
    h = c.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def hexc(v):
    return "#" + "".join(f"{max(0, min(255, int(round(x)))):02x}" for x in v)


def shade(c, k):
    """k < 1 darkens towards black, k > 1 lightens towards white."""
    v = rgb(c)
    if k < 1:
        return hexc([x * k for x in v])
    return hexc([x + (255 - x) * (k - 1) for x in v])


def alpha(c, a):
    return c[:7] + f"{int(round(a * 255)):02x}"


def mix(a, b, t):
    va, vb = rgb(a), rgb(b)
    return hexc([x + (y - x) * t for x, y in zip(va, vb)])


# ---------------------------------------------------------------- paints

def lin(x0, y0, x1, y1, *stops):
    return {"linear": [n(x0), n(y0), n(x1), n(y1)], "stops": [[s, c] for s, c in stops]}


def rad(cx, cy, r, *stops):
    return {"radial": [n(cx), n(cy), n(r)], "stops": [[s, c] for s, c in stops]}


def vgrad(c, y0, y1, top=1.3, bottom=0.78):
    """The house fill: lighter at the top, deeper at the bottom."""
    return lin(0, y0, 0, y1, (0, shade(c, top)), (0.55, c), (1, shade(c, bottom)))


# ---------------------------------------------------------------- plain shapes

def _style(s, fill, stroke, width, opacity, join):
    if fill is not None:
        s["fill"] = fill
    if stroke:
        s["stroke"] = stroke
        s["width"] = n(width)
    if opacity != 1:
        s["opacity"] = round(opacity, 2)
    if join != "round":
        s["join"] = join
    return s


def rect(x, y, w, h, r=0, fill=None, stroke=None, width=LINE, opacity=1, join="round"):
    s = {"rect": [n(x), n(y), n(w), n(h)]}
    if r:
        s["radius"] = n(r)
    return _style(s, fill, stroke, width, opacity, join)


def circle(cx, cy, r, fill=None, stroke=None, width=LINE, opacity=1):
    return _style({"circle": [n(cx), n(cy), n(r)]}, fill, stroke, width, opacity, "round")


def ellipse(x, y, w, h, fill=None, stroke=None, width=LINE, opacity=1):
    return _style({"ellipse": [n(x), n(y), n(w), n(h)]}, fill, stroke, width, opacity, "round")


def poly(pts, fill=None, stroke=None, width=LINE, opacity=1, closed=True, join="round"):
    s = {"polygon": [[n(x), n(y)] for x, y in pts]}
    if not closed:
        s["closed"] = False
    return _style(s, fill, stroke, width, opacity, join)


def path(cmds, fill=None, stroke=None, width=LINE, opacity=1, join="round"):
    out = []
    for c in cmds:
        out.append([c[0]] + [n(v) for v in c[1:]])
    return _style({"path": out}, fill, stroke, width, opacity, join)


# ---------------------------------------------------------------- path building

def ellipse_cmds(cx, cy, rx, ry, ccw=False):
    kx, ky = rx * KAPPA, ry * KAPPA
    if not ccw:
        return [["M", cx + rx, cy], ["C", cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry],
                ["C", cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy],
                ["C", cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry],
                ["C", cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy], ["Z"]]
    return [["M", cx + rx, cy], ["C", cx + rx, cy - ky, cx + kx, cy - ry, cx, cy - ry],
            ["C", cx - kx, cy - ry, cx - rx, cy - ky, cx - rx, cy],
            ["C", cx - rx, cy + ky, cx - kx, cy + ry, cx, cy + ry],
            ["C", cx + kx, cy + ry, cx + rx, cy + ky, cx + rx, cy], ["Z"]]


def rrect_cmds(x, y, w, h, r, ccw=False):
    r = min(r, w / 2, h / 2)
    k = r * (1 - KAPPA)
    x2, y2 = x + w, y + h
    if not ccw:
        return [["M", x + r, y], ["L", x2 - r, y], ["C", x2 - k, y, x2, y + k, x2, y + r],
                ["L", x2, y2 - r], ["C", x2, y2 - k, x2 - k, y2, x2 - r, y2],
                ["L", x + r, y2], ["C", x + k, y2, x, y2 - k, x, y2 - r],
                ["L", x, y + r], ["C", x, y + k, x + k, y, x + r, y], ["Z"]]
    return [["M", x + r, y], ["C", x + k, y, x, y + k, x, y + r], ["L", x, y2 - r],
            ["C", x, y2 - k, x + k, y2, x + r, y2], ["L", x2 - r, y2],
            ["C", x2 - k, y2, x2, y2 - k, x2, y2 - r], ["L", x2, y + r],
            ["C", x2, y + k, x2 - k, y, x2 - r, y], ["Z"]]


def poly_cmds(pts):
    return [["M", *pts[0]]] + [["L", *p] for p in pts[1:]] + [["Z"]]


def smooth_cmds(pts, tension=0.5):
    """A closed smooth curve through the points (Catmull-Rom as cubics)."""
    m = len(pts)
    out = [["M", *pts[0]]]
    for i in range(m):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % m], pts[(i + 2) % m]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        out.append(["C", *c1, *c2, *p2])
    out.append(["Z"])
    return out


def star_pts(cx, cy, r_out, r_in, count=5, start=-90):
    pts = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


class Xf:
    """A 2D affine transform: rotate (degrees, y down so positive turns clockwise), scale, move."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.m = (a, b, c, d, e, f)

    @staticmethod
    def rotate(deg, cx=0.0, cy=0.0):
        t = math.radians(deg)
        co, si = math.cos(t), math.sin(t)
        return Xf(co, si, -si, co, cx - co * cx + si * cy, cy - si * cx - co * cy)

    @staticmethod
    def move(dx, dy):
        return Xf(e=dx, f=dy)

    @staticmethod
    def scale(sx, sy=None, cx=0.0, cy=0.0):
        sy = sx if sy is None else sy
        return Xf(sx, 0, 0, sy, cx - sx * cx, cy - sy * cy)

    def then(self, other):
        a, b, c, d, e, f = self.m
        A, B, C, D, E, F = other.m
        return Xf(A * a + C * b, B * a + D * b, A * c + C * d, B * c + D * d, A * e + C * f + E, B * e + D * f + F)

    def pt(self, x, y):
        a, b, c, d, e, f = self.m
        return a * x + c * y + e, b * x + d * y + f

    def length(self):
        a, b = self.m[0], self.m[1]
        return math.hypot(a, b)

    def cmds(self, cmds):
        out = []
        for c in cmds:
            if c[0] == "Z":
                out.append(["Z"])
                continue
            if c[0] == "A":
                a, b, cc, d = self.m[:4]
                t = math.radians(c[4])
                a0 = math.degrees(math.atan2(b * math.cos(t) + d * math.sin(t), a * math.cos(t) + cc * math.sin(t)))
                sweep = (c[5] - c[4]) * (1 if a * d - b * cc > 0 else -1)
                out.append(["A", *self.pt(c[1], c[2]), c[3] * self.length(), a0, a0 + sweep])
                continue
            vals = []
            for i in range(1, len(c), 2):
                vals += list(self.pt(c[i], c[i + 1]))
            out.append([c[0]] + vals)
        return out

    def pts(self, pts):
        return [self.pt(x, y) for x, y in pts]

    def paint(self, p):
        if not isinstance(p, dict):
            return p
        q = dict(p)
        if "linear" in p:
            x0, y0, x1, y1 = p["linear"]
            q["linear"] = [n(v) for v in (*self.pt(x0, y0), *self.pt(x1, y1))]
        else:
            cx, cy, r = p["radial"]
            q["radial"] = [n(v) for v in (*self.pt(cx, cy), r * self.length())]
        return q


def bbox(cmds):
    xs, ys = [], []
    for c in cmds:
        for i in range(1, len(c) - 1, 2):
            xs.append(c[i])
            ys.append(c[i + 1])
    return min(xs), min(ys), max(xs), max(ys)


# ---------------------------------------------------------------- house-style pieces

def part(cmds, color, xf=None, line=LINE, top=1.3, bottom=0.78, stroke=OUTLINE):
    """A filled, outlined part lit from the top, as a path (optionally transformed)."""
    if xf:
        cmds = xf.cmds(cmds)
    x0, y0, x1, y1 = bbox(cmds)
    return path(cmds, vgrad(color, y0, y1, top, bottom), stroke if line else None, line)


def flat(cmds, color, xf=None, opacity=1):
    if xf:
        cmds = xf.cmds(cmds)
    return path(cmds, color, opacity=opacity)


def glint(cx, cy, rx, ry, opacity=0.55):
    """The soft white highlight on the lit side."""
    return ellipse(cx - rx, cy - ry, rx * 2, ry * 2, "#ffffff", opacity=opacity)


def ground(cx, cy, w, h=14, opacity=0.28):
    return ellipse(cx - w / 2, cy - h / 2, w, h, "#000000", opacity=opacity)


def sparkle(cx, cy, r, color="#ffffff", opacity=1):
    pts = star_pts(cx, cy, r, r * 0.28, 4, -90)
    return poly(pts, color, opacity=opacity)


def art(w, h, shapes, border=None, pivot=None, ppu=100):
    doc = {"size": [n(w), n(h)], "pixelsPerUnit": ppu}
    if pivot:
        doc["pivot"] = pivot
    if border:
        doc["border"] = [n(b) for b in border]
    doc["shapes"] = shapes
    return doc


def cmds_of(s):
    """The outline of any shape as path commands."""
    if "rect" in s:
        x, y, w, h = s["rect"]
        return rrect_cmds(x, y, w, h, s.get("radius", 0)) if s.get("radius") else poly_cmds(
            [(x, y), (x + w, y), (x + w, y + h), (x, y + h)])
    if "circle" in s:
        cx, cy, r = s["circle"]
        return ellipse_cmds(cx, cy, r, r)
    if "ellipse" in s:
        x, y, w, h = s["ellipse"]
        return ellipse_cmds(x + w / 2, y + h / 2, w / 2, h / 2)
    if "polygon" in s:
        pts = s["polygon"]
        c = [["M", *pts[0]]] + [["L", *p] for p in pts[1:]]
        return c + [["Z"]] if s.get("closed", True) else c
    return [list(c) for c in s["path"]]


def place(shapes, xf):
    """Moves, turns or scales finished shapes (any kind) into a new spot."""
    out = []
    k = xf.length()
    for s in shapes:
        q = {"path": [[c[0]] + [n(v) for v in c[1:]] for c in xf.cmds(cmds_of(s))]}
        for key in ("fill", "stroke"):
            if key in s:
                q[key] = xf.paint(s[key])
        if "width" in s:
            q["width"] = n(s["width"] * k)
        for key in ("opacity", "join"):
            if key in s:
                q[key] = s[key]
        out.append(q)
    return out


def fit(shapes, cx, cy, scale, src=80):
    """A 160-unit drawing scaled about its centre and put at (cx, cy)."""
    return place(shapes, Xf.scale(scale, scale, src, src).then(Xf.move(cx - src, cy - src)))


def merged(shapes, line=LINE, color=OUTLINE):
    """One outline around overlapping parts: a wide dark copy underneath, the fills on top."""
    under = []
    for s in shapes:
        q = {k: v for k, v in s.items() if k not in ("fill", "stroke", "width", "opacity")}
        q["fill"] = color
        q["stroke"] = color
        q["width"] = line * 2
        under.append(q)
    tops = [{k: v for k, v in s.items() if k not in ("stroke", "width")} for s in shapes]
    return under + tops


def glyph(cmds, color="#ffffff", width=16, line=LINE):
    """A symbol drawn with a thick rounded pen and the outline around it."""
    return [path(cmds, None, OUTLINE, width + line * 2), path(cmds, None, color, width)]
