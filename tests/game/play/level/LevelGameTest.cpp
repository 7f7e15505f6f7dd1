/*
 * Builds small castles from inline layouts and checks how a placed level turns cells into rooms,
 * finds them again, unlocks neighbours and fills rooms with characters. The tests on contents call
 * LoadDataBase or LoadDataSave after Place, while those on position, lookup, unlocking and
 * direction use the rooms as Place leaves them. A big room covers four cells and is indexed by its
 * bottom-right one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "game/play/level/RoomDirectionSupport.h"
#include "tests/game/play/level/LevelFixture.h"

namespace {

class LevelGameTest : public LevelFixture {
  protected:
    // NONE NORMAL BIG_TL BIG_TR / NORMAL INACTIVE BIG_BL BIG_BR
    nlohmann::json Mixed() {
        // Eight cells give three rooms: (0, 0) and (1, 1) have none, and the four quarters make
        // one. The coin of 7 sits in the bottom-right quarter because that is the cell the big
        // room is filled from.
        return Layout({{Cell(0), Cell(1, {{CharID::ENEMY0_0, 3}}), Cell(3), Cell(4)},
                       {Cell(1, {{CharID::HERO, 10}}), Cell(2, {{CharID::COIN, 1}}), Cell(5),
                        Cell(6, {{CharID::COIN, 7}})}});
    }
};

TEST_F(LevelGameTest, RoomsFollowTheContentOrder) {
    LevelGame* level = Place(Mixed());
    ASSERT_EQ(level->LstRoom().size(), 3u);
    // Rooms are listed row by row, and the big one takes its turn at its bottom-right cell.
    // Counted from its top-left cell (2, 0) it would come second, ahead of (0, 1).
    EXPECT_EQ(level->LstRoom()[0]->IndexRoom(), Vector2Int(1, 0));
    EXPECT_EQ(level->LstRoom()[1]->IndexRoom(), Vector2Int(0, 1));
    EXPECT_EQ(level->LstRoom()[2]->IndexRoom(), Vector2Int(3, 1));
    EXPECT_EQ(level->LstRoom()[2]->Type(), RoomType::BIG);
    EXPECT_FLOAT_EQ(level->LstRoom()[2]->WidthRoom(), 2 * RoomDirectionSupport::WIDTH_CELL);
    level->LoadDataBase();
    EXPECT_EQ(level->LstRoom()[0]->CharFace()->CharID(), CharID::ENEMY0_0);
    EXPECT_EQ(level->LstRoom()[1]->AmountCharBase(), 0) << "the hero is not a room character";
    // Loading creates the hero and reports it through onHeroCreated, which the fixture uses to
    // fill heroes; at(0) throws if no hero was made.
    EXPECT_EQ(level->LstRoom()[1]->HeroMain.Get(), heroes.at(0));
    EXPECT_EQ(level->LstRoom()[2]->CharFace()->Power(), 7);
}

TEST_F(LevelGameTest, CastleIsCentredOnTheOrigin) {
    LevelGame* level = Place(Mixed());
    const float w = RoomDirectionSupport::WIDTH_CELL, h = RoomDirectionSupport::HIGH_CELL;
    const engine::Vec3 normal = level->LstRoom()[0]->transform()->position();
    // With 4 columns the centres lie at -1.5, -0.5, 0.5 and 1.5 widths, so column 1 is at -0.5.
    // With 2 rows the upper one is half a height above the origin.
    EXPECT_FLOAT_EQ(normal.x, -0.5f * w);
    EXPECT_FLOAT_EQ(normal.y, 0.5f * h);
    const engine::Vec3 big = level->LstRoom()[2]->transform()->position();
    // The big room covers columns 2 and 3, whose centres average (0.5 + 1.5) / 2 = 1 width, and
    // both rows, which average to 0.
    EXPECT_FLOAT_EQ(big.x, w);
    EXPECT_FLOAT_EQ(big.y, 0.0f);
}

TEST_F(LevelGameTest, LookupsMapCellsToRooms) {
    LevelGame* level = Place(Mixed());
    Room* big = level->LstRoom()[2].Get();
    EXPECT_EQ(level->GetRoomByIndexCell({2, 0}), big);
    EXPECT_EQ(level->GetRoomByIndexCell({3, 0}), big);
    EXPECT_EQ(level->GetRoomByIndexCell({2, 1}), big);
    EXPECT_EQ(level->GetRoomByIndexCell({1, 1}), nullptr) << "inactive";
    EXPECT_EQ(level->GetRoomByIndexCell({0, 0}), nullptr) << "none";
    EXPECT_EQ(level->GetRoomByIndexCell({-1, 0}), nullptr);
    EXPECT_EQ(level->GetRoomByIndexCell({4, 1}), nullptr);
    // GetRoomByIndexCell above accepts any quarter of a big room; here the room's own index is
    // given.
    EXPECT_EQ(level->GetRoomByIndex({3, 1}), big);
    EXPECT_EQ(level->GetRoomByRoomAndDirection(level->LstRoom()[0].Get(), Direction::BOT), nullptr);
    // The cell to the right of (1, 0) is (2, 0), a quarter of the big room, so a step by one cell
    // has to resolve to the whole room.
    EXPECT_EQ(level->GetRoomByRoomAndDirection(level->LstRoom()[0].Get(), Direction::RIGHT), big);
}

TEST_F(LevelGameTest, UnlockingSkipsMissingNeighboursAndReachesBigRooms) {
    LevelGame* level = Place(Layout({{Cell(1), Cell(1), Cell(3), Cell(4)},
                                     {Cell(1), Cell(1), Cell(5), Cell(6)},
                                     {Cell(1), Cell(1), Cell(1), Cell(1)}}));
    for (const auto& room : level->LstRoom()) EXPECT_FALSE(room->IsUnLock());
    Room* left = level->GetRoomByIndex({0, 1});
    // Room (0, 1) has neighbours above, below and to the right; on its left is the edge of the
    // grid, which must be skipped.
    level->UnLockByRoom(left);
    EXPECT_TRUE(level->GetRoomByIndex({0, 0})->IsUnLock());
    EXPECT_TRUE(level->GetRoomByIndex({0, 2})->IsUnLock());
    EXPECT_TRUE(level->GetRoomByIndex({1, 1})->IsUnLock());
    EXPECT_FALSE(left->IsUnLock()) << "the room itself is not a neighbour";
    Room* nextToBig = level->GetRoomByIndex({1, 0});
    level->UnLockByRoom(nextToBig);
    Room* big = level->GetRoomByIndex({3, 1});
    EXPECT_TRUE(big->IsUnLock());
    EXPECT_FALSE(big->objLock->activeSelf());
    // Two cells lie under the big room, (2, 2) and (3, 2), and both must open, so its neighbours
    // cannot be found from one cell alone.
    level->UnLockByRoom(big);
    for (int x : {2, 3}) EXPECT_TRUE(level->GetRoomByIndex({x, 2})->IsUnLock()) << x;
    EXPECT_TRUE(level->GetRoomByIndex({1, 1})->IsUnLock());
    EXPECT_FALSE(level->GetRoomByIndex({1, 2})->IsUnLock()) << "diagonal";
}

TEST_F(LevelGameTest, SaveWithFewerCellsFillsOnlyTheFirstRooms) {
    LevelGame* level = Place(Mixed());
    LevelGameSave save;
    CellData first;
    first.Add(CharData(CharID::COIN, 4));
    first.Add(CharData(CharID::COIN, 5));
    save.LstCellData = {first};
    level->LoadDataSave(save);
    EXPECT_EQ(level->LstRoom()[0]->AmountCharBase(), 2);
    EXPECT_EQ(level->LstRoom()[1]->AmountCharBase(), 0);
    // The layout puts a coin of 7 in this room, yet it stays empty: a save replaces the layout's
    // contents, also for rooms it does not list.
    EXPECT_EQ(level->LstRoom()[2]->AmountCharBase(), 0);
}

TEST_F(LevelGameTest, MoreRoomCellsThanRoomsStopsAtTheLastRoom) {
    LevelGame* level = Place(Mixed());
    // Changed after Place has built three rooms, so loading meets four room cells and must stop
    // before it indexes past the list.
    level->levelData.lstLevelRow[0].lstCellLevel[0] = CellData(CellDataType::NORMAL);
    engine::LogCapture log;
    level->LoadDataBase();
    EXPECT_TRUE(log.Contains("more room cells than rooms"));
}

TEST_F(LevelGameTest, DirectionBetweenRooms) {
    LevelGame* level = Place(Layout({{Cell(1), Cell(1), Cell(3), Cell(4)},
                                     {Cell(1), Cell(1), Cell(5), Cell(6)},
                                     {Cell(1), Cell(1), Cell(1), Cell(1)}}));
    // Between normal rooms the result tells where b lies as seen from a. Towards a big room it
    // names the side of the big room on which a stands, and the digit picks the half: 0 is the
    // left or upper one, 1 the right or lower one.
    auto dir = [&](Vector2Int a, Vector2Int b) {
        return RoomDirectionSupport::GetDirectionOtherRoom(level->GetRoomByIndex(a),
                                                           level->GetRoomByIndex(b));
    };
    EXPECT_EQ(dir({0, 1}, {0, 0}), RoomDirection::NOR_NOR_TOP);
    EXPECT_EQ(dir({0, 0}, {0, 1}), RoomDirection::NOR_NOR_BOT);
    EXPECT_EQ(dir({0, 0}, {1, 0}), RoomDirection::NOR_NOR_RIGHT);
    EXPECT_EQ(dir({1, 0}, {0, 0}), RoomDirection::NOR_NOR_LEFT);
    EXPECT_EQ(dir({0, 0}, {1, 1}), RoomDirection::NONE) << "corner";
    EXPECT_EQ(dir({2, 2}, {3, 1}), RoomDirection::NOR_BIG_BOT_0);
    EXPECT_EQ(dir({3, 2}, {3, 1}), RoomDirection::NOR_BIG_BOT_1);
    EXPECT_EQ(dir({1, 0}, {3, 1}), RoomDirection::NOR_BIG_LEFT_0);
    EXPECT_EQ(dir({1, 1}, {3, 1}), RoomDirection::NOR_BIG_LEFT_1);
    EXPECT_EQ(dir({3, 1}, {3, 2}), RoomDirection::NONE) << "from a big room";
}

}  // namespace
