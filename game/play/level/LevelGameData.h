#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/play/level/LevelWinCodition.h"
#include "game/play/level/RowData.h"
#include "game/play/level/Vector2Int.h"

// A level's layout: the win condition and the grid of cells, top row first.
class LevelGameData {
  public:
    LevelWinCodition codition = LevelWinCodition::KILLALLENEMY;
    std::vector<RowData> lstLevelRow;

    LevelWinCodition Codition() const { return codition; }
    const std::vector<RowData>& LstLevelRow() const { return lstLevelRow; }
    int AmountRow() const { return static_cast<int>(lstLevelRow.size()); }
    int AmountCol() const;
    // nullptr outside the grid, and in a row shorter than the first.
    const CellData* GetCellDataByXY(int x, int y) const;
    CellData* GetCellDataByXY(int x, int y);
    // The room index covering a cell; nothing outside the grid.
    std::optional<Vector2Int> RoomIndexOfCell(Vector2Int cell) const;
    // NORMAL and BIG_BR cells in content order, with their positions.
    std::vector<Vector2Int> RoomCells() const;

    void UpdateRow(int row, int col);
    void UpdateCol(int row, int col);

    nlohmann::ordered_json ToJson() const;
    // Reads "codition" and "lstLevelRow"; bad entries are logged and replaced by defaults.
    static LevelGameData FromJson(const nlohmann::json& value, std::string_view context);

    // Far above any campaign level (10 rows, 7 columns, 4 characters a room), low enough that a castle
    // builds in moments.
    static constexpr int MAX_ROWS = 32;
    static constexpr int MAX_COLS = 16;
    static constexpr size_t MAX_CHARS_IN_CELL = 32;
    // False with the reason when the grid is ragged, empty or larger than the limits above.
    bool WithinLimits(std::string& why) const;
};
