#include "game/rules/CastleDraft.h"

#include <algorithm>

#include "game/data/CharID.h"
#include "game/rules/CastleCode.h"
#include "game/rules/CellType.h"

namespace levels {
namespace {
bool IsHero(const CharEntry& c) { return c.charID == ToInt(CharID::HERO); }
bool IsLock(const CharEntry& c) { return c.charID == ToInt(CharID::ITEMLOCK); }
}  // namespace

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

bool CastleDraft::IsRoom(int x, int y) const {
    const CellEntry* c = model.Cell(x, y);
    return c && c->type != CELL_NONE;
}

bool CastleDraft::HeroRoom(int& x, int& y) const {
    for (int cy = 0; cy < model.rows; ++cy)
        for (int cx = 0; cx < model.cols; ++cx)
            for (const CharEntry& c : model.Cell(cx, cy)->chars)
                if (IsHero(c)) {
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
            const int oy = y - shiftNew + shiftOld;
            if (const CellEntry* old = model.Cell(x, oy)) {
                CellEntry cell = *old;
                if (cell.type > CELL_INACTIVE) cell.type = CELL_NORMAL;
                *next.MutableCell(x, y) = cell;
            }
        }
    int nx = 0, ny = 0;
    model = next;
    if (!HeroRoom(nx, ny)) {
        CellEntry* corner = model.MutableCell(0, rows - 1);
        corner->type = CELL_NORMAL;
        corner->chars = {hero};
    }
    return true;
}

bool CastleDraft::SetRoom(int x, int y, bool room) {
    CellEntry* cell = model.MutableCell(x, y);
    if (!cell || (cell->type != CELL_NONE) == room) return false;
    if (!room) {
        if (std::any_of(cell->chars.begin(), cell->chars.end(), IsHero)) return false;
        cell->chars.clear();
        cell->type = CELL_NONE;
    } else {
        cell->type = CELL_NORMAL;
    }
    return true;
}

bool CastleDraft::HasLock(int x, int y) const {
    const CellEntry* cell = model.Cell(x, y);
    return cell && !cell->chars.empty() && IsLock(cell->chars.front());
}

bool CastleDraft::ToggleLock(int x, int y) {
    if (!IsRoom(x, y)) return false;
    CellEntry* cell = model.MutableCell(x, y);
    if (HasLock(x, y)) {
        cell->chars.erase(cell->chars.begin());
        return true;
    }
    if (std::any_of(cell->chars.begin(), cell->chars.end(), IsHero)) return false;
    if (cell->chars.size() >= static_cast<size_t>(CastleCode::MAX_CHARS_IN_ROOM)) return false;
    cell->chars.insert(cell->chars.begin(), CharEntry{ToInt(CharID::ITEMLOCK), 0});
    return true;
}

bool CastleDraft::AddChar(int x, int y, CharEntry entry) {
    if (!IsRoom(x, y) || !CharIDFromInt(entry.charID) || entry.charID == ToInt(CharID::NONE)) return false;
    CellEntry* cell = model.MutableCell(x, y);
    if (IsHero(entry)) {
        // One hero: placing it again moves it here, alone in the room.
        int hx = 0, hy = 0;
        if (HeroRoom(hx, hy)) return MoveChar(hx, hy, 0, x, y);
        if (!cell->chars.empty()) return false;
    } else if (std::any_of(cell->chars.begin(), cell->chars.end(), IsHero)) {
        return false;
    }
    if (cell->chars.size() >= static_cast<size_t>(CastleCode::MAX_CHARS_IN_ROOM)) return false;
    cell->chars.push_back(entry);
    return true;
}

bool CastleDraft::RemoveChar(int x, int y, int index) {
    CellEntry* cell = model.MutableCell(x, y);
    if (!cell || index < 0 || index >= static_cast<int>(cell->chars.size())) return false;
    if (IsHero(cell->chars[static_cast<size_t>(index)])) return false;
    cell->chars.erase(cell->chars.begin() + index);
    return true;
}

bool CastleDraft::MoveChar(int x, int y, int index, int toX, int toY) {
    CellEntry* from = model.MutableCell(x, y);
    CellEntry* to = model.MutableCell(toX, toY);
    if (!from || !to || from == to || !IsRoom(toX, toY)) return false;
    if (index < 0 || index >= static_cast<int>(from->chars.size())) return false;
    const CharEntry moving = from->chars[static_cast<size_t>(index)];
    if (to->chars.size() >= static_cast<size_t>(CastleCode::MAX_CHARS_IN_ROOM)) return false;
    const bool heroThere = std::any_of(to->chars.begin(), to->chars.end(), IsHero);
    if (heroThere || (IsHero(moving) && !to->chars.empty())) return false;
    from->chars.erase(from->chars.begin() + index);
    to->chars.push_back(moving);
    return true;
}

bool CastleDraft::SetPower(int x, int y, int index, int power) {
    CellEntry* cell = model.MutableCell(x, y);
    if (!cell || index < 0 || index >= static_cast<int>(cell->chars.size())) return false;
    CharEntry& c = cell->chars[static_cast<size_t>(index)];
    if (c.power == power || (IsHero(c) && power < 1)) return false;
    c.power = power;
    return true;
}

bool CastleDraft::SetCodition(int codition) {
    if (codition < 0 || codition > 2 || codition == model.codition) return false;
    model.codition = codition;
    return true;
}

}  // namespace levels
