/*
 * Exercises the level layout as plain data: a grid that is resized, looked up by x and y, grouped
 * into rooms and carried through JSON. The lookup, resizing and big-room cases start from Grid and
 * edit cells through the pointer that GetCellDataByXY returns, so an edit lands in the layout
 * itself. Lookups take the column first, while lstLevelRow is indexed by row first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "game/play/level/LevelGameData.h"

namespace {

LevelGameData Grid(int rows, int cols) {
    LevelGameData data;
    data.UpdateRow(rows, cols);
    return data;
}

TEST(LevelGameDataTest, EmptyLayoutHasNoCells) {
    LevelGameData data;
    EXPECT_EQ(data.AmountRow(), 0);
    EXPECT_EQ(data.AmountCol(), 0);
    EXPECT_EQ(data.GetCellDataByXY(0, 0), nullptr);
    EXPECT_FALSE(data.RoomIndexOfCell({0, 0}));
}

TEST(LevelGameDataTest, CellLookupStaysInsideTheGrid) {
    LevelGameData data = Grid(2, 3);
    data.GetCellDataByXY(0, 0)->Add(CharData(CharID::HERO, 5));
    EXPECT_EQ(data.GetCellDataByXY(0, 0), &data.lstLevelRow[0].lstCellLevel[0]);
    // One step past each edge of a grid 3 wide and 2 high: x runs from 0 to 2 and y from 0 to 1.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}})
        EXPECT_EQ(data.GetCellDataByXY(x, y), nullptr);
    EXPECT_NE(data.GetCellDataByXY(2, 1), nullptr);
}

TEST(LevelGameDataTest, ResizeAddsEmptyNormalCellsAndTrimsFromTheEnd) {
    LevelGameData data = Grid(2, 2);
    data.GetCellDataByXY(0, 0)->Add(CharData(CharID::COIN, 1));
    data.UpdateCol(99, 4);
    EXPECT_EQ(data.AmountCol(), 4);
    EXPECT_EQ(data.lstLevelRow[1].lstCellLevel.size(), 4u);
    EXPECT_EQ(data.GetCellDataByXY(3, 1)->type, CellDataType::NORMAL);
    EXPECT_TRUE(data.GetCellDataByXY(3, 1)->lstCharData.empty());
    // UpdateRow takes the column count too, so the new row already has cells and (2, 2) can be
    // read without another UpdateCol.
    data.UpdateRow(3, 4);
    EXPECT_EQ(data.AmountRow(), 3);
    EXPECT_EQ(data.GetCellDataByXY(2, 2)->type, CellDataType::NORMAL);
    data.UpdateCol(0, 1);
    data.UpdateRow(1, 1);
    EXPECT_EQ(data.AmountRow(), 1);
    EXPECT_EQ(data.AmountCol(), 1);
    EXPECT_EQ(data.GetCellDataByXY(0, 0)->lstCharData.size(), 1u) << "the top-left cell survives";
}

TEST(LevelGameDataTest, BigRoomQuartersMapToTheBottomRightCell) {
    LevelGameData data = Grid(3, 4);
    data.GetCellDataByXY(2, 1)->type = CellDataType::BIG_TL;
    data.GetCellDataByXY(3, 1)->type = CellDataType::BIG_TR;
    data.GetCellDataByXY(2, 2)->type = CellDataType::BIG_BL;
    data.GetCellDataByXY(3, 2)->type = CellDataType::BIG_BR;
    for (Vector2Int cell : {Vector2Int{2, 1}, Vector2Int{3, 1}, Vector2Int{2, 2}, Vector2Int{3, 2}}) {
        EXPECT_EQ(*data.RoomIndexOfCell(cell), Vector2Int(3, 2)) << cell.x << "," << cell.y;
    }
    EXPECT_EQ(*data.RoomIndexOfCell({0, 0}), Vector2Int(0, 0));
    // Of the 12 cells, 4 are quarters of one room and count once through their bottom-right cell:
    // 8 + 1 = 9.
    EXPECT_EQ(data.RoomCells().size(), 9u) << "8 normal cells and the big room";
}

TEST(LevelGameDataTest, JsonReadsTheLevelFormatAndToleratesBadEntries) {
    // The first cell is valid but lists an unknown character, which is dropped and logged. The
    // unknown type 9 falls back to NORMAL, and the bare 5 becomes a NONE cell instead of
    // vanishing, which would shift the cells after it.
    const auto doc = nlohmann::json::parse(R"({"level": 3, "codition": 2, "lstLevelRow": [
        {"lstCellLevel": [{"type": 1, "lstCharData": [{"charID": 1, "power": 10}, {"charID": 4242, "power": 1}]},
                          {"type": 9}, 5, {"lstCharData": "x"}]}]})");
    engine::LogCapture log;
    LevelGameData data = LevelGameData::FromJson(doc, "3.json");
    EXPECT_EQ(data.Codition(), LevelWinCodition::SAVEPRINCESS);
    ASSERT_EQ(data.AmountCol(), 4) << "a broken cell keeps its place";
    EXPECT_EQ(data.GetCellDataByXY(0, 0)->lstCharData, std::vector<CharData>{CharData(CharID::HERO, 10)});
    EXPECT_EQ(data.GetCellDataByXY(1, 0)->type, CellDataType::NORMAL);
    EXPECT_EQ(data.GetCellDataByXY(2, 0)->type, CellDataType::NONE);
    EXPECT_TRUE(log.Contains("4242"));
    // The round trip starts from the loaded data, because the source text holds entries that the
    // loader drops or replaces.
    EXPECT_EQ(LevelGameData::FromJson(data.ToJson(), "again").ToJson(), data.ToJson());
    EXPECT_EQ(ObjectiveText(LevelWinCodition::KILLBOSS), "KILL THE BOSS");
}

}  // namespace
