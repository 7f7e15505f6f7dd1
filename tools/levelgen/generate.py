"""Builds campaign levels from a per-level plan, keeps the candidates the checker likes best.

Each candidate is built forwards along an intended line: the castle grows room by room, and every
step of the line adds one character to an unlocked room with a power fitted to the hero's power at
that moment (enemies just beatable then, traps just survivable then), so other orders tend to lose.
The checker (parapet-levels report) then solves every candidate; the best one is written.

usage: generate.py PARAPET_LEVELS OUT_DIR [FIRST LAST]
"""
import math, json, os, random, subprocess, sys, tempfile
import levelfmt as F
from campaign_plan import PLAN

DIRS = [(0, -1), (0, 1), (1, 0), (-1, 0)]


class Castle:
    def __init__(self, cols, rows):
        self.cols, self.rows = cols, rows
        self.cell = {}      # (x, y) -> room id
        self.rooms = []     # (x, y, big), index at the bottom-right cell for big rooms

    def free(self, x, y):
        return 0 <= x < self.cols and 0 <= y < self.rows and (x, y) not in self.cell

    def add(self, x, y, big):
        rid = len(self.rooms)
        cells = [(x - 1, y - 1), (x, y - 1), (x - 1, y), (x, y)] if big else [(x, y)]
        for c in cells:
            self.cell[c] = rid
        self.rooms.append((x, y, big))
        return rid

    def cells_of(self, rid):
        x, y, big = self.rooms[rid]
        return [(x - 1, y - 1), (x, y - 1), (x - 1, y), (x, y)] if big else [(x, y)]

    def neighbours(self, rid):
        x, y, big = self.rooms[rid]
        if big:
            cells = [(x - 1, y - 2), (x, y - 2), (x - 1, y + 1), (x, y + 1),
                     (x + 1, y - 1), (x + 1, y), (x - 2, y - 1), (x - 2, y)]
        else:
            cells = [(x, y - 1), (x, y + 1), (x + 1, y), (x - 1, y)]
        return {self.cell[c] for c in cells if c in self.cell}


def grow(rng, plan):
    cols, rows = plan["size"]
    for _ in range(200):
        c = Castle(cols, rows)
        c.add(rng.randrange(cols), rng.randrange(rows // 3, rows), False)
        bigs = plan.get("big", 0)
        tries = 0
        while len(c.rooms) < plan["rooms"] and tries < 2000:
            tries += 1
            bx, by = rng.choice(list(c.cell))
            dx, dy = rng.choice(DIRS)
            x, y = bx + dx, by + dy
            if bigs and rng.random() < 0.35:
                # a big room whose one quarter touches the chosen cell
                ox, oy = rng.choice([(0, 0), (1, 0), (0, 1), (1, 1)])
                brx, bry = x + ox, y + oy
                quarters = [(brx - 1, bry - 1), (brx, bry - 1), (brx - 1, bry), (brx, bry)]
                if all(c.free(*q) for q in quarters):
                    c.add(brx, bry, True)
                    bigs -= 1
                continue
            if c.free(x, y):
                c.add(x, y, False)
        if len(c.rooms) == plan["rooms"] and bigs == 0:
            return c
    return None


class Builder:
    def __init__(self, rng, plan, castle):
        self.rng, self.plan, self.c = rng, plan, castle
        self.chars = {r: [] for r in range(len(castle.rooms))}
        self.closed = set()

    def pick_hero(self):
        normal = [r for r, (_, _, big) in enumerate(self.c.rooms) if not big]
        # the room with most neighbours gives the most first moves to get wrong
        self.rng.shuffle(normal)
        return max(normal, key=lambda r: len(self.c.neighbours(r)))

    def choose_kind(self, step, total, power):
        weights = dict(self.plan["mix"])
        kind = self.rng.choices(list(weights), weights=list(weights.values()))[0]
        late = step >= total * 0.6
        if kind == "M" and (not late or power > 5_000_000): kind = "E"
        if kind == "D" and step > total * 0.5: kind = "E"
        return kind

    def value(self, kind, p):
        rng, lo, hi = self.rng, self.plan.get("tight", (0.55, 0.95))[0], self.plan.get("tight", (0.55, 0.95))[1]
        if kind == "E":
            return max(1, min(p - 1, rng.randint(int(p * lo), max(int(p * lo), int(p * hi)))))
        if kind in ("A", "W", "V"):
            return max(1, rng.randint(max(1, p // 4), max(1, int(p * 0.7))))
        if kind == "T":
            return -max(1, min(p - 1, rng.randint(int(p * 0.4), max(int(p * 0.4), int(p * 0.8)))))
        if kind == "R":
            return max(1, min(p - 1, rng.randint(max(1, p // 5), max(1, p // 2))))
        if kind == "M":
            return rng.choice([2, 2, 3])
        if kind == "D":
            return rng.choice([2, 2, 3])
        return 0

    @staticmethod
    def apply(kind, v, p):
        if kind in ("E", "B", "A", "W"): return p + v
        if kind == "T": return p + v
        if kind == "R": return p - v
        if kind == "M": return p * v
        if kind == "D": return -(-p // v)
        return p

    def run(self):
        plan, rng = self.plan, self.rng
        hero = self.pick_hero()
        p = plan.get("power") or rng.randint(6, 14)
        self.power0 = p
        keys = 0
        unlocked = {hero} | self.c.neighbours(hero)
        total = plan["chars"]
        steps = []
        extras = list(plan.get("must", []))
        for step in range(total):
            choices = [r for r in unlocked if r != hero and r not in self.closed and len(self.chars[r]) < 4]
            if not choices: return None
            fresh = [r for r in choices if not self.chars[r]]
            pool = fresh if fresh and rng.random() < 0.75 else choices
            r = rng.choice(pool)
            last = step == total - 1
            remaining = total - step - (1 if plan["codition"] else 0)
            allowed = [i for i, k in enumerate(extras)
                       if not (k == "M" and step < total * 0.5) and not (k == "P" and keys == 0)]
            if allowed and remaining > 0 and (rng.random() < len(extras) / remaining or remaining <= len(extras)):
                kind = extras.pop(rng.choice(allowed))
            else:
                kind = self.choose_kind(step, total, p)
            if kind == "P" and keys == 0: kind = "E"
            if plan["codition"] == 1 and last: kind = "B"
            if plan["codition"] == 2 and last: kind = "P" if keys else "E"
            keys += (kind == "K") - (kind == "P")
            if kind == "B":
                v = max(1, p - 1 - rng.randint(0, max(0, p // 12)))
            else:
                v = self.value(kind, p)
            token = self.token(kind, v)
            self.chars[r].append(token)
            if kind == "V" or kind == "P": self.closed.add(r)
            p = self.apply(kind, v, p)
            steps.append(r)
            unlocked |= self.c.neighbours(r)
        self.hero = hero
        return hero

    @staticmethod
    def token(kind, v):
        if kind in ("RW", "RS", "K", "P", "C", "G"): return kind
        if kind == "T": return "T%d" % v
        return "%s%d" % (kind, v)


def to_rows(castle, chars, hero, power):
    grid = [["." for _ in range(castle.cols)] for _ in range(castle.rows)]
    for rid, (x, y, big) in enumerate(castle.rooms):
        toks = (["H%d" % power] if rid == hero else []) + chars[rid]
        if big:
            grid[y - 1][x - 1], grid[y - 1][x], grid[y][x - 1] = "[", "]", "{"
            grid[y][x] = "}" + " ".join(toks)
        else:
            grid[y][x] = "|" + " ".join(toks)
    return grid


def trim(rows):
    # drop empty outer rows and columns so the castle fills the view
    def empty_row(r): return all(c == "." for c in r)
    while rows and empty_row(rows[0]): rows = rows[1:]
    while rows and empty_row(rows[-1]): rows = rows[:-1]
    while rows and all(r[0] == "." for r in rows): rows = [r[1:] for r in rows]
    while rows and all(r[-1] == "." for r in rows): rows = [r[:-1] for r in rows]
    return rows


def ads_slots(level):
    """Native advertisement slots over empty cells: two stacked cells, or a two-by-two block."""
    rows = level["lstLevelRow"]
    nr, nc = len(rows), len(rows[0]["lstCellLevel"])
    empty = lambda x, y: 0 <= x < nc and 0 <= y < nr and rows[y]["lstCellLevel"][x]["type"] == 0
    pos = lambda x, y: (round((x - (nc - 1) / 2) * 5.025, 4), round(((nr - 1) / 2 - y) * 3.05, 4))
    slots = []
    for y in range(nr - 1):
        for x in range(nc):
            if len(slots) >= 2: return slots
            if empty(x, y) and empty(x, y + 1) and empty(x + 1, y) and empty(x + 1, y + 1):
                cx, cy = pos(x + 0.5, y + 0.5)
                slots.append({"type": 2, "x": cx, "y": cy})
            elif empty(x, y) and empty(x, y + 1) and not slots:
                cx, cy = pos(x, y + 0.5)
                slots.append({"type": 1, "x": cx, "y": cy})
    return slots


def candidate(rng, n, plan):
    castle = grow(rng, plan)
    if castle is None: return None
    b = Builder(rng, plan, castle)
    if b.run() is None: return None
    rows = trim(to_rows(castle, b.chars, b.hero, b.power0))
    level = F.build(n, plan["codition"], rows)
    level["lstNativeAdsSlot"] = ads_slots(level)
    return level


def score(rep, plan):
    if rep["errors"] or not rep["solvable"]: return None
    if rep["states"] > plan.get("max_states", 120000): return None
    if rep["losing"] < plan.get("min_losing", 2): return None
    if rep["line"] < plan["chars"] * plan.get("min_line", 0.6): return None
    return rep["losing"] / max(1, rep["first"]) * 3 + rep["line"] / plan["chars"] + min(rep["states"], 20000) / 20000


def generate(tool, out, n, plan, tries=40, attempt=0):
    rng = random.Random(1000 + n * 31 + attempt * 7919)
    with tempfile.TemporaryDirectory() as tmp:
        files = {}
        for i in range(tries):
            level = candidate(rng, n, plan)
            if level is None: continue
            path = os.path.join(tmp, "c%03d.json" % i)
            with open(path, "w") as f: f.write(F.dumps(level))
            files[path] = level
        if not files: return None
        res = subprocess.run([tool, "report"] + list(files), capture_output=True, text=True)
        best = None
        for line in res.stdout.splitlines():
            rep = json.loads(line)
            s = score(rep, plan)
            if s is not None and (best is None or s > best[0]): best = (s, rep)
        if best is None: return None
        with open(os.path.join(out, "%03d.json" % n), "w") as f:
            f.write(F.dumps(files[best[1]["file"]]))
        return best[1]


def main():
    tool, out = sys.argv[1], sys.argv[2]
    first, last = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) > 4 else (min(PLAN), max(PLAN))
    for n in range(first, last + 1):
        if n not in PLAN: continue
        rep = None
        for attempt in range(6):
            rep = generate(tool, out, n, PLAN[n], tries=40 + 40 * attempt, attempt=attempt)
            if rep: break
        print(n, "ok" if rep else "FAILED", rep and {k: rep[k] for k in ("line", "states", "losing", "first")})


if __name__ == "__main__":
    main()
