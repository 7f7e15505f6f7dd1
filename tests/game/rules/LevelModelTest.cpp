/*
 * Checks that level JSON of the wrong shape is refused with an error, and that the camera's
 * framing of a room follows the rooms around it. Each framing test but the first draws a small
 * castle as text, builds LevelRules on it to get its rooms, and compares what CameraFraming
 * returns with figures worked out from the cell size. Rooms are picked by their place in Rooms()
 * or looked up by column and row.
 */
#include <gtest/gtest.h>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/CameraFraming.h"
#include "game/rules/LevelModel.h"
#include "tests/game/rules/LevelNotation.h"

using namespace levels;

TEST(LevelModel, BadTypesAreErrorsNotCrashes) {
    std::string error;
    EXPECT_FALSE(LevelModel::Parse("[1, 2]", error));
    EXPECT_FALSE(LevelModel::Parse("{\"lstLevelRow\": 5}", error));
    EXPECT_NE(error.find("not a list"), std::string::npos);
    EXPECT_FALSE(LevelModel::Parse("{\"lstLevelRow\": [{\"lstCellLevel\": [{\"type\": \"x\"}]}]}", error));
    EXPECT_FALSE(
        LevelModel::Parse("{\"lstLevelRow\": [{\"lstCellLevel\": [{\"lstCharData\": [3]}]}]}", error));
    // An empty object is still a level: it has no rows, and asking for a cell outside the grid
    // gives nullptr.
    auto empty = LevelModel::Parse("{}", error);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->rows, 0);
    EXPECT_EQ(empty->Cell(0, 0), nullptr);
}

// The game's cell, in the float the game uses.
constexpr double kW = CameraFraming::kCellW;
constexpr double kH = CameraFraming::kCellH;

TEST(CameraFraming, CellIsTheGamesCell) {
    // The tolerance leaves room for float rounding, as neither 5.025 nor 3.05 has an exact binary
    // form.
    EXPECT_NEAR(kW, 5.025, 1e-6);
    EXPECT_NEAR(kH, 3.05, 1e-6);
}

TEST(CameraFraming, NormalRoomWithNeighboursAllRound) {
    LevelModel m = Castle(0, {{".", "|E1", "."}, {"|E1", "|H5", "|E1"}, {".", "|E1", "."}});
    LevelRules rules(m, DefaultCatalog());
    Framing f = CameraFraming::FrameRoom(m, rules, rules.RoomByIndex(1, 1), 1080.0 / 1920.0);
    EXPECT_NEAR(f.centerX, 0.0, 1e-9);
    EXPECT_NEAR(f.centerY, 0.0, 1e-9);
    // One cell on each side of the room plus 1 over: 16.075 wide and 10.15 high.
    EXPECT_NEAR(f.size, CameraFraming::OrthoSize(3 * kW + 1, 3 * kH + 1, 1080.0 / 1920.0), 1e-9);
}

TEST(CameraFraming, CornerRoomLeansTowardsItsNeighbours) {
    LevelModel m = Castle(0, {{"|H5", "|E1"}, {"|E1", "."}});
    LevelRules rules(m, DefaultCatalog());
    double px, py;
    CameraFraming::RoomPosition(m, rules.Rooms()[0], px, py);
    Framing f = CameraFraming::FrameRoom(m, rules, 0, 1.0);
    // Y grows upwards, so the neighbour in the row below pulls the centre by -1.525.
    EXPECT_NEAR(f.centerX - px, kW / 2, 1e-9);
    EXPECT_NEAR(f.centerY - py, -kH / 2, 1e-9);
}

TEST(CameraFraming, DiagonalBigRoomWidensTheView) {
    // The big room fills columns 1-2 of rows 0-1; with the hero's corner that makes three cells
    // each way.
    LevelModel m = Castle(0, {{".", "[", "]"}, {".", "{", "}E1"}, {"|H5", ".", "."}});
    LevelRules rules(m, DefaultCatalog());
    // (1,1) is BIG_BL up and right of the hero: two cells right and two up.
    Framing f = CameraFraming::FrameRoom(m, rules, rules.RoomByIndex(0, 2), 1.0);
    EXPECT_NEAR(f.size, CameraFraming::OrthoSize(3 * kW + 1, 3 * kH + 1, 1.0), 1e-9);
}

TEST(CameraFraming, BottomRoomIsFramedLikeTheGameWithoutALift) {
    LevelModel m = Castle(0, {{".", "|E1", "."}, {".", "|H5", "."}});
    LevelRules rules(m, DefaultCatalog());
    double px, py;
    CameraFraming::RoomPosition(m, rules.Rooms()[1], px, py);
    Framing f = CameraFraming::FrameRoom(m, rules, 1, 1080.0 / 1920.0);
    // The only neighbour is above, so the centre rises by half a cell, 1.525.
    EXPECT_NEAR(f.centerY - py, kH / 2, 1e-9);
    EXPECT_TRUE(CameraFraming::RoomInView(m, rules, 1, 1080.0 / 1920.0));
}

TEST(CameraFraming, TheBottomRoomOfATowerStaysInItsFraming) {
    // The old bottom-row lift pushed this room out of its own view.
    LevelModel m = Castle(0, {{"|H5"}, {"|E1"}});
    LevelRules rules(m, DefaultCatalog());
    EXPECT_TRUE(CameraFraming::RoomInView(m, rules, rules.RoomByIndex(0, 1), 1080.0 / 1920.0));
}
