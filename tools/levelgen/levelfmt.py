"""Compact level notation <-> level JSON, shared by the hand-made levels and the generator.

A castle is a list of rows; each cell is a string:
  "."  no room          "#"  inactive cell      "[" "]" "{"  big-room quarters (TL, TR, BL)
  "}..." the big room's bottom-right cell with its characters, "|..." a normal room with characters
Characters, space separated: H10 hero, E5 enemy, B90 boss, A3 adder, T-4 trap, M2 multiplier,
D2 divider (by 2), W5 weapon, V5 weapon behind an advertisement, R5 random power (bound 5),
RW random weapon, RS random skin, K key, P princess, C coin, G gem, X bomb.
"""
import json

ENEMY_FAMILIES = [100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117]
WEAPONS = [10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23]
AD_WEAPONS = [24, 25, 26, 27, 28]
CELL_TYPES = {".": 0, "#": 2, "[": 3, "]": 4, "{": 5}


def enemy_id(power, salt):
    # Stronger enemies come from later families, so the look follows the numbers.
    band = min(len(ENEMY_FAMILIES) - 1, max(0, (power.bit_length() - 2) * 2 + salt % 2))
    return ENEMY_FAMILIES[band]


def parse_char(tok, salt):
    if tok == "RW": return {"charID": 51, "power": 0}
    if tok == "RS": return {"charID": 50, "power": 0}
    if tok == "K": return {"charID": 55, "power": 1}
    if tok == "P": return {"charID": 200, "power": 0}
    if tok == "C": return {"charID": 2, "power": 1}
    if tok == "G": return {"charID": 3, "power": 1}
    if tok == "X": return {"charID": 53, "power": 1}
    kind, value = tok[0], int(tok[1:])
    if kind == "H": return {"charID": 1, "power": value}
    if kind == "E": return {"charID": enemy_id(value, salt), "power": value}
    if kind == "B": return {"charID": 118, "power": value}
    if kind == "A": return {"charID": 30, "power": value}
    if kind == "T": return {"charID": 32 + salt % 3, "power": value}
    if kind == "M": return {"charID": 31, "power": value}
    if kind == "D": return {"charID": 31, "power": -value}
    if kind == "W": return {"charID": WEAPONS[salt % len(WEAPONS)], "power": value}
    if kind == "V": return {"charID": AD_WEAPONS[salt % len(AD_WEAPONS)], "power": value}
    if kind == "R": return {"charID": 52, "power": value}
    raise ValueError("unknown token " + tok)


def parse_cell(text, salt):
    text = text.strip()
    if text in CELL_TYPES:
        return {"type": CELL_TYPES[text], "lstCharData": []}
    head, rest = text[0], text[1:].split()
    ctype = {"|": 1, "}": 6}[head]
    chars = [parse_char(tok, salt + i) for i, tok in enumerate(rest)]
    return {"type": ctype, "lstCharData": chars}


def build(level, codition, rows, slots=None):
    grid = []
    for y, row in enumerate(rows):
        cells = [parse_cell(c, level * 7 + y * 3 + x) for x, c in enumerate(row)]
        grid.append({"lstCellLevel": cells})
    return {"level": level, "codition": codition, "lstLevelRow": grid,
            "lstNativeAdsSlot": slots if slots is not None else []}


def dumps(level):
    # Same layout as the checker's writer: one grid row a line.
    out = ['{"level": %d, "codition": %d, "lstLevelRow": [' % (level["level"], level["codition"])]
    rows = level["lstLevelRow"]
    for i, row in enumerate(rows):
        out.append('  ' + json.dumps(row) + (',' if i + 1 < len(rows) else ''))
    out.append('], "lstNativeAdsSlot": ' + json.dumps(level["lstNativeAdsSlot"]) + '}')
    return "\n".join(out) + "\n"
