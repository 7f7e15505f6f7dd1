/*
 * Builds a castle around a line of moves that is worked out while it is laid down. Grow places
 * connected rooms on the grid, then Make picks the hero's room and adds one character at a time to
 * rooms the line has reached, tracking the hero's power so that each step can be survived.
 * Spoiling then raises some late enemies, and the rooms are finally written out as a LevelModel.
 * Random draws all come from Next and its shared state, so adding, removing or reordering a draw
 * changes the castles that follow from the same state.
 */
#include "game/rules/CastleGenerator.h"

#include <algorithm>
#include <array>

#include "game/rules/CellType.h"

namespace levels {
namespace {

enum class Kind {
    ENEMY,
    BOSS,
    ADDER,
    TRAP,
    MULTIPLIER,
    DIVIDER,
    WEAPON,
    RANDOM_POWER,
    RANDOM_WEAPON,
    COIN,
    KEY,
    PRINCESS
};

// The campaign's mix of its later levels, by weight.
constexpr std::array<std::pair<Kind, int>, 9> kMix{{{Kind::ENEMY, 12},
                                                    {Kind::ADDER, 3},
                                                    {Kind::TRAP, 3},
                                                    {Kind::MULTIPLIER, 1},
                                                    {Kind::DIVIDER, 2},
                                                    {Kind::WEAPON, 2},
                                                    {Kind::RANDOM_POWER, 1},
                                                    {Kind::RANDOM_WEAPON, 1},
                                                    {Kind::COIN, 1}}};
constexpr int kMaxPerRoom = 4;
constexpr int64_t kCeiling = 1000000;  // past it the line takes a divider or a trap, to stay in 32 bits

constexpr std::array<std::array<int, 2>, 4> kSides{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

}  // namespace

uint64_t CastleGenerator::Next() {
    // splitmix64: the same numbers on every platform, unlike the standard distributions.
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// For n of 1 or less nothing is drawn, so the state does not advance.
int CastleGenerator::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

// Both ends are included; an empty or reversed range gives lo.
int CastleGenerator::Between(int lo, int hi) { return hi <= lo ? lo : lo + Below(hi - lo + 1); }

// Percentages round down: 85 to 99 percent of 10 is 8 or 9, and of 1 it is 0. Callers that need at
// least 1 must raise the result themselves.
int64_t CastleGenerator::Fraction(int64_t p, int loPercent, int hiPercent) {
    const int64_t lo = p * loPercent / 100, hi = p * hiPercent / 100;
    if (hi <= lo) return lo;
    return lo + static_cast<int64_t>(Next() % static_cast<uint64_t>(hi - lo + 1));
}

// Grows one connected cluster: a new room takes a free cell beside one already taken. cellRoom
// ends up with the room's index for each cell, or -1 for none, and a big room is recorded by its
// bottom-right cell.
std::vector<CastleGenerator::Room> CastleGenerator::Grow(int cols, int rows, std::vector<int>& cellRoom) {
    cellRoom.assign(static_cast<size_t>(cols * rows), -1);
    std::vector<Room> rooms;
    auto free = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < cols && y < rows && cellRoom[static_cast<size_t>(y * cols + x)] < 0;
    };
    auto add = [&](int x, int y, bool big) {
        const int id = static_cast<int>(rooms.size());
        for (int dy = big ? -1 : 0; dy <= 0; ++dy) {
            for (int dx = big ? -1 : 0; dx <= 0; ++dx)
                cellRoom[static_cast<size_t>((y + dy) * cols + x + dx)] = id;
        }
        rooms.push_back({x, y, big});
    };
    // One draw a statement: the order of a call's arguments differs between compilers.
    const int firstX = Below(cols);
    // The first room lies in the lower half of the grid and is small, which Make relies on when it
    // starts its search at room 0.
    const int firstY = Between(rows / 2, rows - 1);
    add(firstX, firstY, false);
    // Counts rooms, not cells: an 8x8 grid asks for 35 to 44.
    const int want = cols * rows * Between(55, 70) / 100;
    int bigs = std::max(1, cols * rows / 40);
    std::vector<std::array<int, 2>> taken;
    // The limit on tries ends the loop when the free cells run out or are hard to hit, so there
    // may be fewer rooms than wanted.
    for (int tries = 0; static_cast<int>(rooms.size()) < want && tries < 20000; ++tries) {
        taken.clear();
        // A big room appears here with its four cells, so it is picked as a starting point more
        // often than a small one.
        for (int i = 0; i < cols * rows; ++i) {
            if (cellRoom[static_cast<size_t>(i)] >= 0) taken.push_back({i % cols, i / cols});
        }
        const auto [bx, by] = taken[static_cast<size_t>(Below(static_cast<int>(taken.size())))];
        const auto [dx, dy] = kSides[static_cast<size_t>(Below(4))];
        const int x = bx + dx, y = by + dy;
        if (bigs > 0 && Below(4) == 0) {
            // A big room one of whose quarters is the chosen cell.
            const int brx = x + Below(2), bry = y + Below(2);
            // The four cells must be inside the grid and empty. If they are not, the try is spent
            // and the big room stays owed.
            if (free(brx - 1, bry - 1) && free(brx, bry - 1) && free(brx - 1, bry) && free(brx, bry)) {
                add(brx, bry, true);
                --bigs;
            }
            continue;
        }
        if (free(x, y)) add(x, y, false);
    }
    return rooms;
}

// Gives each neighbouring room once, though a big one may touch through two cells. The bounds are
// tested before the index is formed, or a cell past the right edge would read the next row.
std::vector<int> CastleGenerator::Neighbours(const std::vector<Room>& rooms, const std::vector<int>& cellRoom,
                                             int cols, int rows, int r) {
    const Room& room = rooms[static_cast<size_t>(r)];
    const std::vector<std::array<int, 2>> cells = NeighbourCells(room.x, room.y, room.big);
    std::vector<int> out;
    for (const auto& [cx, cy] : cells) {
        if (cx < 0 || cy < 0 || cx >= cols || cy >= rows) continue;
        const int n = cellRoom[static_cast<size_t>(cy * cols + cx)];
        if (n >= 0 && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    return out;
}

CastleGenerator::Castle CastleGenerator::Make(int cols, int rows, int codition, bool spoil) {
    // Sides up to 16 are made here, while CastleCode takes no more than 8, so a larger castle
    // cannot be shared as a code.
    cols = std::clamp(cols, 2, 16);
    rows = std::clamp(rows, 2, 16);
    std::vector<int> cellRoom;
    const std::vector<Room> rooms = Grow(cols, rows, cellRoom);
    const int count = static_cast<int>(rooms.size());

    // The hero starts in the small room with most neighbours: the most first moves to get wrong.
    int hero = 0;
    for (int r = 0; r < count; ++r) {
        const auto n = Neighbours(rooms, cellRoom, cols, rows, r).size();
        // Ties replace the current choice one time in three, so that equal rooms do not all go to
        // the first one.
        if (!rooms[static_cast<size_t>(r)].big &&
            (n > Neighbours(rooms, cellRoom, cols, rows, hero).size() ||
             (n == Neighbours(rooms, cellRoom, cols, rows, hero).size() && Below(3) == 0)))
            hero = r;
    }
    const int64_t start = Between(6, 14);
    // The hero's power after the moves laid so far, held in 64 bits; the power values below are
    // cut from it.
    int64_t p = start;
    std::vector<std::vector<CharEntry>> chars(static_cast<size_t>(count));
    // A room is unlocked once it borders the hero's room or one that has been given a character. A
    // closed room takes nothing more.
    std::vector<bool> closed(static_cast<size_t>(count), false), unlocked(static_cast<size_t>(count), false);
    unlocked[static_cast<size_t>(hero)] = true;
    for (int n : Neighbours(rooms, cellRoom, cols, rows, hero)) unlocked[static_cast<size_t>(n)] = true;

    struct Placed {
        int room;
        size_t slot;
        int64_t powerBefore;
    };
    std::vector<Placed> enemies;  // the intended line's enemies, for spoiling
    const int total = count * Between(110, 140) / 100;
    int keys = 0, princesses = 0, placed = 0;
    // Freeing princesses: each one's key somewhere before her on the line, the last one ends it.
    std::vector<Kind> forced;
    if (codition == 2) {
        // ENEMY stands for no demand in this list, and such steps keep the kind drawn from the
        // mix.
        forced.assign(static_cast<size_t>(total), Kind::ENEMY);
        const int want = std::max(1, count / 30);
        for (int i = 0; i < want; ++i) {
            // The steps are cut into equal spans with a princess at the end of each. With 70 steps
            // and 2 princesses the spans are 0 to 34 and 35 to 69, with a key somewhere in 0 to 33
            // and in 35 to 68.
            const int from = total * i / want, to = total * (i + 1) / want - 1;
            forced[static_cast<size_t>(to)] = Kind::PRINCESS;
            forced[static_cast<size_t>(Between(from, std::max(from, to - 1)))] = Kind::KEY;
        }
    }
    for (int step = 0; step < total; ++step) {
        std::vector<int> choices, fresh;
        for (int r = 0; r < count; ++r) {
            const auto& line = chars[static_cast<size_t>(r)];
            if (r == hero || !unlocked[static_cast<size_t>(r)] || closed[static_cast<size_t>(r)] ||
                line.size() >= kMaxPerRoom)
                continue;
            choices.push_back(r);
            if (line.empty()) fresh.push_back(r);
        }
        // With the open rooms full or closed the line ends early, and the steps left over are
        // dropped.
        if (choices.empty()) break;
        const bool last = step == total - 1;

        int weights = 0;
        for (const auto& [kind, w] : kMix) weights += w;
        int pick = Below(weights);
        Kind kind = Kind::ENEMY;
        // Walks the weights until the draw falls inside one. They add up to 26, so a draw of 13
        // passes the enemy's 12, leaves 1 and lands on the adder's 3.
        for (const auto& [k, w] : kMix) {
            if (pick < w) {
                kind = k;
                break;
            }
            pick -= w;
        }
        // Up to 250000 even a tripling stays at 750000, below the ceiling.
        if (kind == Kind::MULTIPLIER && p > kCeiling / 4) kind = Kind::ENEMY;
        if (p > kCeiling) kind = Below(2) == 0 ? Kind::DIVIDER : Kind::TRAP;
        if (codition == 2 && !forced.empty() && forced[static_cast<size_t>(step)] != Kind::ENEMY)
            kind = forced[static_cast<size_t>(step)];
        // These choices run from weakest to strongest: a later line overrides an earlier one, so a
        // boss or a forced key still comes when the power is past the ceiling.
        if (codition == 1 && last) kind = Kind::BOSS;
        // A hero of 1 beats nothing and survives no loss: the line gains first.
        if (p < 2 && kind != Kind::KEY && kind != Kind::PRINCESS) kind = Kind::ADDER;

        // An enemy goes behind a trap or a divider more often than not: what must be fought cannot be had
        // without the loss in front of it.
        std::vector<int> guarded;
        for (int c : choices) {
            const auto& line = chars[static_cast<size_t>(c)];
            // Traps and dividers are the characters stored with a negative power. A random power
            // is stored as a positive number, so it is told by its id.
            if (!line.empty() && (line.back().power < 0 || line.back().charID == ids.randomPower))
                guarded.push_back(c);
        }
        const bool fights = kind == Kind::ENEMY || kind == Kind::BOSS;
        // A fight goes to a guarded room three times in four when there is one. Otherwise an empty
        // room is taken three times in four, which spreads the line over the castle, and the rest
        // may land in any open room.
        const std::vector<int>& pool = fights && !guarded.empty() && Below(4) != 0 ? guarded
                                       : !fresh.empty() && Below(4) != 0           ? fresh
                                                                                   : choices;
        const int r = pool[static_cast<size_t>(Below(static_cast<int>(pool.size())))];

        CharEntry ch;
        // Varies the enemy, trap, weapon or coin shown without spending a draw.
        const int salt = step * 7 + r;
        switch (kind) {
            case Kind::ENEMY:
            case Kind::BOSS: {
                // The enemy is close to the hero's power but below it: at 10 it gets 8 or 9, and
                // winning leaves 18 or 19. The clamp needs p of at least 2, which the switch to an
                // adder above ensures.
                const int64_t v = std::clamp<int64_t>(Fraction(p, 85, 99), 1, p - 1);
                ch = {kind == Kind::BOSS ? ids.boss : ids.enemyFirst + salt % std::max(1, ids.enemyCount),
                      static_cast<int>(v)};
                // The slot is taken before the character is pushed, so it is the index this enemy
                // will have. Lines only grow at the end, so it stays right.
                enemies.push_back({r, chars[static_cast<size_t>(r)].size(), p});
                p += v;
                break;
            }
            case Kind::ADDER:
            case Kind::WEAPON: {
                // At a power of 1 the share rounds to 0; the floor of 1 makes sure the line gains.
                const int64_t v = std::max<int64_t>(1, Fraction(p, 25, 70));
                ch = {kind == Kind::ADDER ? ids.adder : ids.weaponFirst + salt % std::max(1, ids.weaponCount),
                      static_cast<int>(v)};
                p += v;
                break;
            }
            case Kind::TRAP: {
                // At most p - 1 is lost, so the hero keeps at least 1.
                const int64_t v = std::clamp<int64_t>(Fraction(p, 40, 80), 1, p - 1);
                if (p < 2) continue;
                ch = {ids.trapFirst + salt % std::max(1, ids.trapCount), -static_cast<int>(v)};
                p -= v;
                break;
            }
            case Kind::RANDOM_POWER: {
                const int64_t v = std::clamp<int64_t>(Fraction(p, 20, 50), 1, p - 1);
                if (p < 2) continue;
                ch = {ids.randomPower, static_cast<int>(v)};
                p -= v;  // the worst draw
                break;
            }
            case Kind::MULTIPLIER: {
                const int v = Between(2, 3);
                ch = {ids.multiplier, v};
                p *= v;
                break;
            }
            case Kind::DIVIDER: {
                const int v = Between(2, 3);
                ch = {ids.multiplier, -v};
                // Rounds up: 7 divided by 2 leaves 4, and 2 divided by 3 leaves 1, so a divider
                // cannot bring the hero to 0.
                p = (p + v - 1) / v;
                break;
            }
            // The gain is not counted in p, so the line does not depend on what is drawn.
            case Kind::RANDOM_WEAPON:
                ch = {ids.randomWeapon, 0};
                break;
            case Kind::COIN:
                ch = {salt % 2 == 0 ? ids.coin : ids.gem, 1};
                break;
            case Kind::KEY:
                ch = {ids.key, 1};
                ++keys;
                break;
            case Kind::PRINCESS:
                ch = {ids.princess, 0};
                // Without a key in hand she is left out; the step is used up but not counted as a
                // move.
                if (keys == 0) continue;
                --keys;
                ++princesses;
                closed[static_cast<size_t>(r)] = true;  // nothing may stand behind her
                break;
        }
        chars[static_cast<size_t>(r)].push_back(ch);
        ++placed;
        for (int n : Neighbours(rooms, cellRoom, cols, rows, r)) unlocked[static_cast<size_t>(n)] = true;
    }
    if (codition == 2 && princesses == 0) {
        // No princess made it into the line: the last room that can still take one ends on her.
        for (int r = count; r-- > 0;) {
            auto& line = chars[static_cast<size_t>(r)];
            if (r == hero || closed[static_cast<size_t>(r)] || !unlocked[static_cast<size_t>(r)]) continue;
            // A key still in hand already stands earlier in the line; otherwise one is put right
            // in front of her.
            if (keys == 0) line.push_back({ids.key, 1});
            line.push_back({ids.princess, 0});
            break;
        }
    }

    Castle out;
    out.intendedMoves = placed;
    if (spoil && !enemies.empty()) {
        // Every enemy of the line's last quarter is raised past the hero's power there: the line loses,
        // and orders that gather more first must still be ruled out.
        for (size_t i = enemies.size() - std::max<size_t>(1, enemies.size() / 4); i < enemies.size(); ++i) {
            const Placed& e = enemies[i];
            CharEntry& ch = chars[static_cast<size_t>(e.room)][e.slot];
            ch.power = static_cast<int>(std::min<int64_t>(2000000000, Fraction(e.powerBefore, 150, 200)));
        }
        out.spoiled = true;
    }

    LevelModel& m = out.model;
    m.level = 1;
    m.codition = codition;
    m.cols = cols;
    m.rows = rows;
    m.cells.assign(static_cast<size_t>(cols * rows), CellEntry{CELL_NONE, {}});
    for (int r = 0; r < count; ++r) {
        const Room& room = rooms[static_cast<size_t>(r)];
        if (room.big) {
            m.MutableCell(room.x - 1, room.y - 1)->type = BIG_TL;
            m.MutableCell(room.x, room.y - 1)->type = BIG_TR;
            m.MutableCell(room.x - 1, room.y)->type = BIG_BL;
        }
        // The line goes into the bottom-right cell, where CastleDraft::RoomOf looks for it, and
        // the other three quarters stay empty. The hero's room was left out of the choices, so the
        // hero stands there alone.
        CellEntry& cell = *m.MutableCell(room.x, room.y);
        cell.type = room.big ? BIG_BR : CELL_NORMAL;
        if (r == hero) cell.chars.push_back({ids.hero, static_cast<int>(start)});
        for (const CharEntry& ch : chars[static_cast<size_t>(r)]) cell.chars.push_back(ch);
    }
    return out;
}

}  // namespace levels
