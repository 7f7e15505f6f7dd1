"""What each generated level teaches. mix: weights of the characters the intended line picks;
must: characters every candidate holds; size: the grid the castle may grow in (trimmed after)."""

KILLALL, KILLBOSS, PRINCESS = 0, 1, 2


def lv(rooms, chars, size, mix, codition=KILLALL, must=(), big=0, tight=(0.55, 0.95), min_losing=2, **kw):
    d = dict(rooms=rooms, chars=chars, size=size, mix=mix, codition=codition, must=list(must), big=big,
             tight=tight, min_losing=min_losing)
    d.update(kw)
    return d


FIGHT = {"E": 1}
ADD = {"E": 5, "A": 2, "T": 2}
MUL = {"E": 5, "A": 2, "T": 1}
DIV = {"E": 5, "A": 2, "T": 1}
WPN = {"E": 5, "W": 2, "T": 1, "A": 1}
KEY = {"E": 5, "A": 2, "T": 1, "C": 1}
BOSS = {"E": 5, "A": 2, "T": 2, "G": 1}
RND = {"E": 5, "A": 1, "R": 2, "RW": 1, "RS": 1}
ALL = {"E": 6, "A": 2, "T": 2, "M": 1, "W": 1, "R": 1, "C": 1}

PLAN = {
    # choosing the order of fights
    6: lv(7, 8, (4, 4), FIGHT),
    7: lv(8, 9, (4, 4), FIGHT, tight=(0.65, 0.97)),
    8: lv(9, 11, (4, 5), FIGHT, tight=(0.7, 0.97)),
    # adders and traps
    9: lv(7, 9, (4, 4), {"E": 4, "A": 3}, must=["A", "A"]),
    10: lv(8, 10, (4, 4), {"E": 4, "T": 2}, must=["T", "T"]),
    11: lv(9, 11, (4, 5), ADD, must=["A", "T"]),
    12: lv(10, 12, (5, 5), ADD, must=["A", "T", "T"], tight=(0.65, 0.97)),
    # multipliers
    13: lv(7, 9, (4, 4), {"E": 4, "A": 1}, must=["M"]),
    14: lv(8, 10, (4, 5), MUL, must=["M"]),
    15: lv(9, 12, (5, 5), MUL, must=["M", "M"]),
    16: lv(10, 13, (5, 5), MUL, must=["M", "T"], tight=(0.65, 0.97)),
    # dividers
    17: lv(7, 9, (4, 4), {"E": 4, "A": 1}, must=["D"]),
    18: lv(8, 10, (4, 5), DIV, must=["D", "A"]),
    19: lv(9, 12, (5, 5), DIV, must=["D", "D"]),
    20: lv(10, 13, (5, 5), DIV, must=["D", "M"], tight=(0.65, 0.97)),
    # weapons, a few behind an advertisement
    21: lv(8, 10, (4, 4), WPN, must=["W"]),
    22: lv(9, 11, (4, 5), WPN, must=["W", "V"]),
    23: lv(10, 12, (5, 5), WPN, must=["W", "W", "T"]),
    24: lv(10, 13, (5, 5), WPN, must=["W", "V", "M"], tight=(0.65, 0.97)),
    # keys and the princess
    25: lv(7, 9, (4, 4), KEY, codition=PRINCESS, must=["K"], min_losing=1),
    26: lv(8, 10, (4, 5), KEY, codition=PRINCESS, must=["K"]),
    27: lv(9, 12, (5, 5), KEY, codition=PRINCESS, must=["K", "T"]),
    28: lv(10, 13, (5, 5), KEY, codition=PRINCESS, must=["K", "K", "P", "M"]),
    29: lv(11, 14, (5, 6), KEY, codition=PRINCESS, must=["K", "D"], tight=(0.65, 0.97)),
    # bosses
    30: lv(7, 9, (4, 4), BOSS, codition=KILLBOSS, must=["A"]),
    31: lv(8, 11, (4, 5), BOSS, codition=KILLBOSS, must=["T"]),
    32: lv(9, 12, (5, 5), BOSS, codition=KILLBOSS, must=["M", "T"]),
    33: lv(10, 13, (5, 5), BOSS, codition=KILLBOSS, must=["W", "D"], tight=(0.65, 0.97)),
    # big rooms
    34: lv(7, 10, (4, 5), ADD, big=1),
    35: lv(8, 11, (5, 5), ADD, big=1, must=["T"]),
    36: lv(9, 13, (5, 6), MUL, big=2, must=["M"]),
    37: lv(10, 14, (6, 6), BOSS, codition=KILLBOSS, big=2, must=["T"]),
    # random pick-ups (taken at their worst)
    38: lv(8, 10, (4, 5), RND, must=["R"]),
    39: lv(9, 11, (5, 5), RND, must=["RW", "R"]),
    40: lv(9, 12, (5, 5), RND, must=["RS", "R", "T"]),
    41: lv(10, 13, (5, 6), RND, codition=PRINCESS, must=["R", "K"]),
}

# Combinations on a rising curve, every condition in turn.
for n in range(42, 61):
    k = n - 42
    cod = [KILLALL, KILLBOSS, PRINCESS][k % 3]
    rooms = 10 + k // 3
    chars = 13 + k // 2
    size = (5 + (k % 2), 6 + k // 6)
    must = [["M", "T"], ["D", "W"], ["K", "T", "R"], ["M", "D"], ["W", "T", "T"], ["RW", "M"]][k % 6][:]
    if cod == PRINCESS and "K" not in must: must.append("K")
    big = 1 if k % 4 in (1, 2) else (2 if k % 4 == 3 else 0)
    lo = 0.6 + 0.015 * k
    PLAN[n] = lv(rooms, chars, size, ALL, codition=cod, must=must, big=big, tight=(min(lo, 0.85), 0.97),
                 min_losing=3 if k > 6 else 2)
