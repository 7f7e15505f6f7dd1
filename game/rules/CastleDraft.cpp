/*
 * Edits a castle in place under the rules a castle code demands. Most edits first resolve the
 * given cell through Line or RoomOf to the one holding the room's characters, so the four quarters
 * of a big room act as one. They then test the request and write last, which leaves the model
 * unchanged when they return false. The hero shapes many of the tests: it stands alone in its
 * room, cannot be removed, and is put back if a resize cuts it off.
 */
#include "game/rules/CastleDraft.h"

#include <algorithm>
#include <array>

#include "game/data/CharID.h"
#include "game/rules/CastleCode.h"
#include "game/rules/CellType.h"

namespace levels {
namespace {
bool IsHero(const CharEntry& c) { return c.charID == ToInt(CharID::HERO); }
bool IsLock(const CharEntry& c) { return c.charID == ToInt(CharID::ITEMLOCK); }
bool HasHero(const CellEntry& c) { return std::any_of(c.chars.begin(), c.chars.end(), IsHero); }
bool IsQuarter(int type) { return type >= BIG_TL && type <= BIG_BR; }

// The top-left cell of the big room whose quarter of that type is at (x, y).
void BigCorner(int type, int& x, int& y) {
    if (type == BIG_TR || type == BIG_BR) --x;
    if (type == BIG_BL || type == BIG_BR) --y;
}
}  // namespace

// Sides out of range are clamped here, whereas Resize refuses them.
LevelModel CastleDraft::Blank(int cols, int rows) {
    cols = std::clamp(cols, CastleCode::MIN_SIDE, CastleCode::MAX_SIDE);
    rows = std::clamp(rows, CastleCode::MIN_SIDE, CastleCode::MAX_SIDE);
    LevelModel m;
    m.cols = cols;
    m.rows = rows;
    m.cells.assign(static_cast<size_t>(cols * rows), CellEntry{});
    m.MutableCell(0, rows - 1)->chars.push_back({ToInt(CharID::HERO), DEFAULT_HERO_POWER});
    return m;
}

// Steps from the quarter to the block's top-left cell, then wants the four types in their places.
// A top-right quarter at (3, 2) leads to the block starting at (2, 2).
bool CastleDraft::BigWhole(const LevelModel& m, int x, int y) {
    const int type = m.CellType(x, y);
    if (!IsQuarter(type)) return false;
    BigCorner(type, x, y);
    return m.CellType(x, y) == BIG_TL && m.CellType(x + 1, y) == BIG_TR && m.CellType(x, y + 1) == BIG_BL &&
           m.CellType(x + 1, y + 1) == BIG_BR;
}

// Rewrites x and y to the cell that holds the line and leaves them alone on false. For a big room
// starting at (2, 3), each of its quarters gives (3, 4).
bool CastleDraft::RoomOf(const LevelModel& m, int& x, int& y) {
    const int type = m.CellType(x, y);
    if (type == CELL_NORMAL) return true;
    if (!IsQuarter(type) || !BigWhole(m, x, y)) return false;
    BigCorner(type, x, y);
    ++x;
    ++y;
    return true;
}

bool CastleDraft::IsRoom(int x, int y) const { return RoomOf(model, x, y); }

// Moves x and y as RoomOf does, so callers go on with the line's cell. The pointer reaches into
// the model and must not be kept across a change of its cells.
CellEntry* CastleDraft::Line(int& x, int& y) {
    return RoomOf(model, x, y) ? model.MutableCell(x, y) : nullptr;
}

bool CastleDraft::IsBig(int x, int y) const { return BigWhole(model, x, y); }

bool CastleDraft::HeroRoom(int& x, int& y) const {
    for (int cy = 0; cy < model.rows; ++cy)
        for (int cx = 0; cx < model.cols; ++cx)
            if (HasHero(*model.Cell(cx, cy))) {
                x = cx;
                y = cy;
                return true;
            }
    return false;
}

bool CastleDraft::Resize(int cols, int rows) {
    if (cols < CastleCode::MIN_SIDE || rows < CastleCode::MIN_SIDE || cols > CastleCode::MAX_SIDE ||
        rows > CastleCode::MAX_SIDE || (cols == model.cols && rows == model.rows))
        return false;
    // The hero is copied out first, power included, since the new grid may not contain its room.
    int hx = 0, hy = 0;
    const bool hadHero = HeroRoom(hx, hy);
    CharEntry hero{ToInt(CharID::HERO), DEFAULT_HERO_POWER};
    if (hadHero)
        for (const CharEntry& c : model.Cell(hx, hy)->chars)
            if (IsHero(c)) hero = c;
    // The grid keeps its bottom-left corner, where a new castle's hero stands.
    LevelModel next;
    next.level = model.level;
    next.codition = model.codition;
    next.cols = cols;
    next.rows = rows;
    next.cells.assign(static_cast<size_t>(cols * rows), CellEntry{});
    const int shiftOld = model.rows, shiftNew = rows;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            // Rows are matched from the bottom. Going from 4 rows to 5, new row 4 takes old row 3,
            // and new row 0 asks for row -1, which does not exist, so the added row is at the top.
            const int oy = y - shiftNew + shiftOld;
            if (const CellEntry* old = model.Cell(x, oy)) *next.MutableCell(x, y) = *old;
        }
    // A big room the new edge cuts falls apart into small rooms; its line stays where it was.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            if (IsQuarter(next.CellType(x, y)) && !BigWhole(next, x, y))
                next.MutableCell(x, y)->type = CELL_NORMAL;
    int nx = 0, ny = 0;
    model = next;
    if (!HeroRoom(nx, ny)) {
        int cx = 0, cy = rows - 1;
        // A big room over the corner is split first, or changing one quarter would leave it
        // broken. Its line stays in the cell to the right; only what stood in the corner cell
        // itself gives way to the hero.
        if (IsBig(cx, cy)) ToggleBig(cx, cy);
        CellEntry* corner = model.MutableCell(cx, cy);
        corner->type = CELL_NORMAL;
        corner->chars = {hero};
    }
    return true;
}

bool CastleDraft::SetRoom(int x, int y, bool room) {
    CellEntry* cell = model.MutableCell(x, y);
    // Refuses a cell outside the grid and a request that matches what is already there.
    if (!cell || (cell->type != CELL_NONE) == room) return false;
    if (room) {
        cell->type = CELL_NORMAL;
        return true;
    }
    // The hero of a big room is kept in another cell than the one clicked, so the test goes
    // through Line. It also leaves rx and ry at the bottom-right quarter, from which the loops
    // below reach the other three.
    int rx = x, ry = y;
    CellEntry* line = Line(rx, ry);
    if (line && HasHero(*line)) return false;
    if (IsBig(x, y)) {
        // A big room goes as a whole.
        for (int dy = -1; dy <= 0; ++dy)
            for (int dx = -1; dx <= 0; ++dx) *model.MutableCell(rx + dx, ry + dy) = CellEntry{CELL_NONE, {}};
        return true;
    }
    cell->chars.clear();
    cell->type = CELL_NONE;
    return true;
}

// The four cells are checked before the first write, so a refused square stays as it was. Lines of
// 6, 5 and 4 characters with an empty fourth join to 15 and fit; one more is refused. A hero may
// come along only if nobody else stands in the four rooms.
bool CastleDraft::MakeBig(int x0, int y0) {
    std::array<CellEntry*, 4> cells{model.MutableCell(x0, y0), model.MutableCell(x0 + 1, y0),
                                    model.MutableCell(x0, y0 + 1), model.MutableCell(x0 + 1, y0 + 1)};
    size_t count = 0;
    bool hero = false;
    for (CellEntry* c : cells) {
        if (!c || c->type != CELL_NORMAL) return false;
        count += c->chars.size();
        hero = hero || HasHero(*c);
    }
    if (count > static_cast<size_t>(CastleCode::MAX_CHARS_IN_ROOM) || (hero && count > 1)) return false;
    std::vector<CharEntry> line;
    for (CellEntry* c : cells) {
        line.insert(line.end(), c->chars.begin(), c->chars.end());
        c->chars.clear();
    }
    const std::array<int, 4> types{BIG_TL, BIG_TR, BIG_BL, BIG_BR};
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->type = types[i];
    // Index 3 is the bottom-right cell, where RoomOf looks for a big room's line.
    cells[3]->chars = std::move(line);
    return true;
}

bool CastleDraft::ToggleBig(int x, int y) {
    if (IsBig(x, y)) {
        int rx = x, ry = y;
        RoomOf(model, rx, ry);
        // Only the types change, so the joined line is not dealt back to the rooms it came from.
        for (int dy = -1; dy <= 0; ++dy)
            for (int dx = -1; dx <= 0; ++dx) model.MutableCell(rx + dx, ry + dy)->type = CELL_NORMAL;
        return true;
    }
    if (model.CellType(x, y) != CELL_NORMAL) return false;
    // The square to the right and below first, then those reaching left and up.
    for (const auto& [dx, dy] : std::array<std::array<int, 2>, 4>{{{0, 0}, {-1, 0}, {0, -1}, {-1, -1}}})
        if (MakeBig(x + dx, y + dy)) return true;
    return false;
}

// Only the first place in the line counts; a lock further back is not seen here.
bool CastleDraft::HasLock(int x, int y) const {
    if (!RoomOf(model, x, y)) return false;
    const CellEntry* cell = model.Cell(x, y);
    return !cell->chars.empty() && IsLock(cell->chars.front());
}

bool CastleDraft::ToggleLock(int x, int y) {
    CellEntry* cell = Line(x, y);
    if (!cell) return false;
    // x and y now name the line's cell, which RoomOf maps to itself, so HasLock looks at the same
    // line.
    if (HasLock(x, y)) {
        cell->chars.erase(cell->chars.begin());
        return true;
    }
    // A lock is an entry in the line like the others, and the hero must stand alone.
    if (HasHero(*cell)) return false;
    if (cell->chars.size() >= static_cast<size_t>(CastleCode::MAX_CHARS_IN_ROOM)) return false;
    cell->chars.insert(cell->chars.begin(), CharEntry{ToInt(CharID::ITEMLOCK), 0});
    return true;
}

bool CastleDraft::AddChar(int x, int y, CharEntry entry) {
    if (!CharIDFromInt(entry.charID) || entry.charID == ToInt(CharID::NONE)) return false;
    CellEntry* cell = Line(x, y);
    if (!cell) return false;
    if (IsHero(entry)) {
        // One hero: placing it again moves it here, alone in the room.
        int hx = 0, hy = 0;
        // Index 0 is the hero because nothing shares its line. The move keeps the hero's present
        // power, not the one in the entry, and fails if the hero is already in that room.
        if (HeroRoom(hx, hy)) return MoveChar(hx, hy, 0, x, y);
        if (!cell->chars.empty()) return false;
    } else if (HasHero(*cell)) {
        return false;
    }
    if (cell->chars.size() >= static_cast<size_t>(CastleCode::MAX_CHARS_IN_ROOM)) return false;
    cell->chars.push_back(entry);
    return true;
}

// The hero can be moved but not removed, which keeps the count at one.
bool CastleDraft::RemoveChar(int x, int y, int index) {
    CellEntry* cell = Line(x, y);
    if (!cell || index < 0 || index >= static_cast<int>(cell->chars.size())) return false;
    if (IsHero(cell->chars[static_cast<size_t>(index)])) return false;
    cell->chars.erase(cell->chars.begin() + index);
    return true;
}

bool CastleDraft::MoveChar(int x, int y, int index, int toX, int toY) {
    CellEntry* from = Line(x, y);
    CellEntry* to = Line(toX, toY);
    // The pointers are compared after Line has resolved both places, so two quarters of one big
    // room count as the same room.
    if (!from || !to || from == to) return false;
    if (index < 0 || index >= static_cast<int>(from->chars.size())) return false;
    // A copy, because the erase below would leave a reference pointing at another character or
    // past the end.
    const CharEntry moving = from->chars[static_cast<size_t>(index)];
    if (to->chars.size() >= static_cast<size_t>(CastleCode::MAX_CHARS_IN_ROOM)) return false;
    if (HasHero(*to) || (IsHero(moving) && !to->chars.empty())) return false;
    from->chars.erase(from->chars.begin() + index);
    to->chars.push_back(moving);
    return true;
}

bool CastleDraft::PowerAllowed(int charID, int power) {
    // Tests a span of ids, both ends included, and so depends on the numbering in CharID: an id
    // added inside a span takes on that span's rule.
    auto in = [charID](CharID lo, CharID hi) { return charID >= ToInt(lo) && charID <= ToInt(hi); };
    // What the level checker refuses in any level file.
    if (charID == ToInt(CharID::HERO) || in(CharID::ENEMY0_0, CharID::ENEMY9_0)) return power >= 1;
    // A trap of 0 is refused, and so is a multiplier of 0 below, while a weapon of 0 is allowed.
    if (in(CharID::HARMFUL_TRAP1, CharID::HARMFUL_TRAP3)) return power < 0;
    if (charID == ToInt(CharID::HARMFUL_MUTIPLE)) return power != 0;
    if (in(CharID::WEAPON00_0, CharID::WEAPON04_4)) return power >= 0;
    return true;
}

bool CastleDraft::SetPower(int x, int y, int index, int power) {
    CellEntry* cell = Line(x, y);
    if (!cell || index < 0 || index >= static_cast<int>(cell->chars.size())) return false;
    CharEntry& c = cell->chars[static_cast<size_t>(index)];
    if (c.power == power || !PowerAllowed(c.charID, power)) return false;
    c.power = power;
    return true;
}

bool CastleDraft::SetCodition(int codition) {
    // The same range as in CastleCode::Refusal; the two must change together.
    if (codition < 0 || codition > 2 || codition == model.codition) return false;
    model.codition = codition;
    return true;
}

}  // namespace levels
