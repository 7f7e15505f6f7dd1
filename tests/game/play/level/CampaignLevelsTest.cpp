/*
 * Loads the campaign's level files through the real builders and checks the structure the game
 * relies on: full rows, a room for each room cell, one hero and level numbers that do not repeat.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/io/Resources.h"
#include "game/data/DataManager.h"
#include "game/data/GameResources.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/PlayTemplates.h"
#include "game/play/level/RoomDirectionSupport.h"
#include "tests/support/GameFixture.h"

namespace {

class CampaignLevelsTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Emptied before the builders are registered, so that the levels are built by them and not
        // taken from an earlier test's cache.
        engine::Resources::Clear();
        GameResources::RegisterBuilders();
        PlayTemplates::RegisterBuilders();
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::Resources::Clear();
    }
};

TEST_F(CampaignLevelsTest, EveryLevelFileLoadsWithOneRoomPerRoomCell) {
    const auto levels = engine::Resources::LoadAll<LevelGame>(DataManager::LEVELGAMES_PATH);
    // Without this an empty load would pass, as the loop below would check nothing.
    ASSERT_GE(levels.size(), 5u);
    std::set<int> numbers;
    for (const LevelGame* level : levels) {
        SCOPED_TRACE("level " + std::to_string(level->Level()));
        numbers.insert(level->Level());
        const LevelGameData& data = level->LevelData();
        ASSERT_GT(data.AmountRow(), 0);
        for (const RowData& row : data.LstLevelRow())
            EXPECT_EQ(static_cast<int>(row.LstCellLevel().size()), data.AmountCol());
        const auto cells = data.RoomCells();
        // Rooms and room cells are compared by index below, so unequal counts must stop the test
        // here.
        ASSERT_EQ(level->LstRoom().size(), cells.size());
        int heroes = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            const Room* room = level->LstRoom()[i].Get();
            EXPECT_EQ(room->IndexRoom(), cells[i]);
            const CellData* cell = data.GetCellDataByXY(cells[i].x, cells[i].y);
            // A big room covers four cells but is made once, at its bottom-right quarter.
            EXPECT_EQ(room->Type(), cell->Type() == CellDataType::BIG_BR ? RoomType::BIG : RoomType::NORMAL);
            for (const CharData& c : cell->LstCharData()) heroes += c.CharID() == CharID::HERO;
        }
        EXPECT_EQ(heroes, 1);
        for (int y = 0; y < data.AmountRow(); ++y) {
            for (int x = 0; x < data.AmountCol(); ++x) {
                const CellDataType t = data.GetCellDataByXY(x, y)->Type();
                // The other three quarters make no room themselves; each must lead to the big room
                // that covers it.
                if (t == CellDataType::BIG_TL || t == CellDataType::BIG_TR || t == CellDataType::BIG_BL) {
                    EXPECT_NE(level->GetRoomByIndexCell({x, y}), nullptr)
                        << "orphan big quarter " << x << "," << y;
                }
            }
        }
    }
    // The set drops repeats, so two files with the same number leave it smaller than the list.
    EXPECT_EQ(numbers.size(), levels.size()) << "level numbers are unique";
    EXPECT_TRUE(numbers.count(1));
}

}  // namespace
