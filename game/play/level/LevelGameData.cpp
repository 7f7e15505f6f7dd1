/*
 * Holds the level's grid and converts it to and from JSON. A big room is known by its bottom-right
 * cell: RoomIndexOfCell maps the other three corners to it, and RoomCells lists it once. The first
 * row sets the width, while later rows may differ until WithinLimits has confirmed that the grid
 * is even. FromJson does not run that check itself.
 */
#include "game/play/level/LevelGameData.h"

#include "game/data/JsonRead.h"

int LevelGameData::AmountCol() const {
    return lstLevelRow.empty() ? 0 : static_cast<int>(lstLevelRow.front().lstCellLevel.size());
}

const CellData* LevelGameData::GetCellDataByXY(int x, int y) const {
    if (x < 0 || y < 0 || x >= AmountCol() || y >= AmountRow()) return nullptr;
    const auto& row = lstLevelRow[static_cast<size_t>(y)].lstCellLevel;
    // AmountCol measures only the first row, so x is checked again against the row actually read.
    return static_cast<size_t>(x) < row.size() ? &row[static_cast<size_t>(x)] : nullptr;
}

CellData* LevelGameData::GetCellDataByXY(int x, int y) {
    // Casting const away is valid because this overload runs only on a non-const object.
    return const_cast<CellData*>(static_cast<const LevelGameData*>(this)->GetCellDataByXY(x, y));
}

std::optional<Vector2Int> LevelGameData::RoomIndexOfCell(Vector2Int cell) const {
    const CellData* data = GetCellDataByXY(cell.x, cell.y);
    if (!data) return std::nullopt;
    // With the top-left corner at (2,4), the corners (2,4), (3,4) and (2,5) all give (3,5), which
    // is the BIG_BR cell itself.
    switch (data->type) {
        case CellDataType::BIG_TL:
            return Vector2Int(cell.x + 1, cell.y + 1);
        case CellDataType::BIG_TR:
            return Vector2Int(cell.x, cell.y + 1);
        case CellDataType::BIG_BL:
            return Vector2Int(cell.x + 1, cell.y);
        default:
            // An empty cell also gives its own position, so a result does not prove that a room
            // stands there.
            return cell;
    }
}

std::vector<Vector2Int> LevelGameData::RoomCells() const {
    std::vector<Vector2Int> cells;
    for (size_t y = 0; y < lstLevelRow.size(); ++y) {
        const auto& row = lstLevelRow[y].lstCellLevel;
        for (size_t x = 0; x < row.size(); ++x) {
            if (row[x].type == CellDataType::NORMAL || row[x].type == CellDataType::BIG_BR) {
                cells.emplace_back(static_cast<int>(x), static_cast<int>(y));
            }
        }
    }
    return cells;
}

void LevelGameData::UpdateRow(int row, int col) {
    if (row < 0) row = 0;
    while (AmountRow() > row) lstLevelRow.pop_back();
    while (AmountRow() < row) {
        RowData data;
        // The width comes from the argument and not from AmountCol, so a grid without rows can be
        // given its first ones; a negative width makes empty rows.
        data.lstCellLevel.assign(static_cast<size_t>(col > 0 ? col : 0), CellData(CellDataType::NORMAL));
        lstLevelRow.push_back(std::move(data));
    }
}

void LevelGameData::UpdateCol(int /*row*/, int col) {
    if (col < 0) col = 0;
    // Measured once before the loop, since the first row changes in its first pass and AmountCol
    // would then give the new width.
    const int current = AmountCol();
    if (col == current) return;
    for (RowData& data : lstLevelRow) {
        auto& cells = data.lstCellLevel;
        if (col > current) {
            // Each row grows by the same number of cells instead of being filled up to col: going
            // from 5 to 7 turns a row of 4 into one of 6.
            cells.insert(cells.end(), static_cast<size_t>(col - current), CellData(CellDataType::NORMAL));
        } else {
            // A row shorter than the first may hold fewer cells than are to go; without the
            // minimum the erase would start before its beginning.
            const size_t remove = std::min(cells.size(), static_cast<size_t>(current - col));
            cells.erase(cells.end() - static_cast<std::ptrdiff_t>(remove), cells.end());
        }
    }
}

nlohmann::ordered_json LevelGameData::ToJson() const {
    nlohmann::ordered_json j;
    j["codition"] = static_cast<int>(codition);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const RowData& row : lstLevelRow) {
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        for (const CellData& cell : row.lstCellLevel) cells.push_back(cell.ToJson());
        nlohmann::ordered_json rowJson;
        rowJson["lstCellLevel"] = std::move(cells);
        rows.push_back(std::move(rowJson));
    }
    j["lstLevelRow"] = std::move(rows);
    return j;
}

bool LevelGameData::WithinLimits(std::string& why) const {
    // The comma operator stores the reason in why and then returns false; on success why is left
    // untouched.
    if (lstLevelRow.empty()) return why = "no rows", false;
    if (AmountRow() > MAX_ROWS) return why = std::to_string(AmountRow()) + " rows", false;
    const size_t cols = lstLevelRow.front().lstCellLevel.size();
    if (cols == 0 || cols > static_cast<size_t>(MAX_COLS))
        return why = std::to_string(cols) + " columns", false;
    for (const RowData& row : lstLevelRow) {
        if (row.lstCellLevel.size() != cols) return why = "rows of different lengths", false;
        for (const CellData& cell : row.lstCellLevel) {
            if (cell.LstCharData().size() > MAX_CHARS_IN_CELL)
                return why = std::to_string(cell.LstCharData().size()) + " characters in one room", false;
        }
    }
    return true;
}

LevelGameData LevelGameData::FromJson(const nlohmann::json& value, std::string_view context) {
    LevelGameData data;
    // Anything but an object gives the default layout, which has no rows and which WithinLimits
    // refuses as "no rows".
    if (!JsonRead::IsObject(value, context)) return data;
    JsonRead::Enum(value, "codition", data.codition, &LevelWinCoditionFromInt, context);
    const std::string rowContext = std::string(context) + ".lstLevelRow";
    JsonRead::List<RowData>(value, "lstLevelRow", data.lstLevelRow, context,
                            [&rowContext](const nlohmann::json& v, RowData& row) {
                                if (!JsonRead::IsObject(v, rowContext)) return false;
                                JsonRead::List<CellData>(
                                    v, "lstCellLevel", row.lstCellLevel, rowContext,
                                    [&rowContext](const nlohmann::json& c, CellData& cell) {
                                        // A broken cell keeps its place as an empty one.
                                        if (!CellData::FromJson(c, cell, rowContext)) {
                                            cell = CellData(CellDataType::NONE);
                                        }
                                        // Accepted even when broken, because a cell's position in
                                        // the list is its column and dropping it would shift the
                                        // cells after it.
                                        return true;
                                    });
                                return true;
                            });
    return data;
}
