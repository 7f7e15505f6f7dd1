/*
 * Fills the placed rooms from the layout or from a save, and finds rooms by index, by covered cell
 * or by direction. Both loaders pair content with lstRoom by position, so that list's order must
 * match the layout's content order. Cell lookups first ask the layout which room index covers the
 * cell, then search the rooms for it.
 */
#include "game/play/level/LevelGame.h"

#include <array>

#include "engine/log/Debug.h"

void LevelGame::LoadDataBase() {
    size_t n = 0;
    for (const RowData& row : levelData.lstLevelRow) {
        for (const CellData& cell : row.lstCellLevel) {
            // A big room covers four cells but takes one entry of lstRoom, so only its BIG_BR cell
            // counts.
            if (cell.type != CellDataType::NORMAL && cell.type != CellDataType::BIG_BR) continue;
            if (n >= lstRoom.size()) {
                engine::Debug::LogError("[DATA] level " + std::to_string(level) +
                                        " has more room cells than rooms; the rest is not built");
                return;
            }
            if (::Room* room = lstRoom[n].Get()) room->Show(cell);
            ++n;
        }
    }
}

void LevelGame::LoadDataSave(const LevelGameSave& levelSave) {
    for (size_t i = 0; i < levelSave.LstCellData.size() && i < lstRoom.size(); ++i) {
        if (::Room* room = lstRoom[i].Get()) room->Show(levelSave.LstCellData[i]);
    }
}

::Room* LevelGame::GetRoomByIndex(Vector2Int index) const {
    for (const auto& handle : lstRoom) {
        ::Room* room = handle.Get();
        if (room && room->IndexRoom() == index) return room;
    }
    return nullptr;
}

::Room* LevelGame::GetRoomByIndexCell(Vector2Int cell) const {
    const std::optional<Vector2Int> index = levelData.RoomIndexOfCell(cell);
    return index ? GetRoomByIndex(*index) : nullptr;
}

::Room* LevelGame::GetRoomByRoomAndDirection(const ::Room* room, Direction direction) const {
    return room ? GetRoomByIndexCell(room->GetIndexCellByDirection(direction)) : nullptr;
}

void LevelGame::UnLockByRoom(const ::Room* room) const {
    if (!room) return;
    const int x = room->IndexRoom().x, y = room->IndexRoom().y;
    std::vector<Vector2Int> cells;
    if (room->Type() == RoomType::NORMAL) {
        cells = {{x, y - 1}, {x, y + 1}, {x + 1, y}, {x - 1, y}};
    } else if (room->Type() == RoomType::BIG) {
        // The index is the bottom-right cell: a big room at (3,3) covers (2,2) to (3,3), and these
        // are the eight cells along its sides, such as (2,1) and (4,3).
        cells = {{x - 1, y - 2}, {x, y - 2}, {x - 1, y + 1}, {x, y + 1},
                 {x + 1, y - 1}, {x + 1, y}, {x - 2, y - 1}, {x - 2, y}};
    }
    for (const Vector2Int& cell : cells) {
        if (::Room* other = GetRoomByIndexCell(cell)) other->SetUnLock(true);
    }
}

void LevelGame::HandHero(CharBase* hero) {
    if (onHeroCreated) onHeroCreated(hero);
}
