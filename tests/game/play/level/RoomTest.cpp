/*
 * Checks how a room lines up, hides and removes its characters, passes the hero on and glows. Each
 * test places a small grid and calls LoadDataBase before looking at the characters; the hero is
 * reached through heroes, the others through the room's LstCharBase. Expected positions are mostly
 * taken from the room's own fields and SlotPosition, so they follow a change in its measures.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "tests/game/play/level/LevelFixture.h"

namespace {

class RoomTest : public LevelFixture {
  protected:
    Room* Single(std::vector<std::pair<CharID, int>> chars) {
        LevelGame* level = Place(Layout({{Cell(1, std::move(chars))}}));
        level->LoadDataBase();
        return level->LstRoom()[0].Get();
    }
    // Local to the room, like posHero and SlotPosition, so the values compare directly wherever
    // the room stands.
    static engine::Vec2 At(const CharBase* c) { return c->transform()->localPosition().xy(); }
};

TEST_F(RoomTest, CharactersLineUpRightOfTheHerosSpotInResolveOrder) {
    Room* room = Single({{CharID::COIN, 3}, {CharID::ENEMY0_0, 1}, {CharID::ENEMY1_0, 2}});
    ASSERT_EQ(room->AmountCharBase(), 3);
    // x holds the previous position, starting at the hero's spot, so one check covers both the gap
    // to the hero and the gaps between neighbours.
    float x = room->posHero.x;
    for (const auto& c : room->LstCharBase()) {
        const engine::Vec2 at = At(c.Get());
        EXPECT_GT(at.x, x + 0.5f) << "left to right, the hero's spot kept free";
        EXPECT_LE(at.x, room->posOpenRight.x) << "inside the room";
        EXPECT_FLOAT_EQ(at.y, room->posNormal.y);
        x = at.x;
    }
    // The powers are 3, 1 and 2, so a 2 at the end shows that ENEMY1_0 stands last.
    EXPECT_EQ(room->LstCharBase()[2]->Power(), 2);
    EXPECT_EQ(room->LstCharBase()[1]->Room(), room);
}

TEST_F(RoomTest, HeroFirstDoesNotCountAsASlot) {
    Room* room = Single({{CharID::HERO, 9}, {CharID::COIN, 1}, {CharID::ITEMKEY, 1}});
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(At(heroes[0]), room->posHero);
    EXPECT_EQ(heroes[0]->Power(), 9);
    EXPECT_EQ(At(room->LstCharBase()[0].Get()), room->SlotPosition(0, 2));
    EXPECT_EQ(At(room->LstCharBase()[1].Get()), room->SlotPosition(1, 2));
}

TEST_F(RoomTest, UnknownCharacterIsSkippedAndTheRestCreated) {
    // The capture must exist before the room is loaded, or the message would be missed.
    engine::LogCapture log;
    Room* room = Single({{CharID::PRINCESS, 1}, {CharID::COIN, 2}});
    EXPECT_TRUE(log.Contains("PRINCESS"));
    ASSERT_EQ(room->AmountCharBase(), 1);
    EXPECT_EQ(At(room->CharFace()), room->SlotPosition(0, 1));
}

TEST_F(RoomTest, RemovingHidingAndShowingCharacters) {
    Room* room = Single({{CharID::ENEMY0_0, 1}, {CharID::COIN, 2}, {CharID::ENEMY1_0, 3}});
    CharBase* first = room->CharFace();
    CharBase* last = room->LstCharBase()[2].Get();
    room->UnActiveCBOther(last);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(last->gameObject()->activeSelf());
    last->transform()->SetLocalPosition(engine::Vec3(room->posHero));  // where a fight puts it
    // Two characters remain, so they take slots 0 and 1 of 2 instead of keeping 1 and 2 of 3.
    room->RemoveChase(first);
    room->ActiveCB();
    EXPECT_TRUE(room->CharFace()->gameObject()->activeSelf());
    EXPECT_EQ(At(room->CharFace()), room->SlotPosition(0, 2)) << "the line closes ranks to the left";
    EXPECT_EQ(At(last), room->SlotPosition(1, 2)) << "off the hero's spot again";
    room->RemoveChase(room->CharFace());
    room->RemoveChase(last);
    EXPECT_EQ(room->CharFace(), nullptr);
}

TEST_F(RoomTest, SlotsSpreadOverTheRoomAndNeverReachTheHerosSpot) {
    Room* room = Single({{CharID::COIN, 1}});
    // Covers 1 + 2 + 3 + 4 + 5 + 6 = 21 slots, each compared with its left neighbour as well as
    // the room's limits.
    for (int n = 1; n <= 6; ++n) {
        for (int k = 0; k < n; ++k) {
            const engine::Vec2 p = room->SlotPosition(k, n);
            EXPECT_GE(p.x - room->posHero.x, room->posSpace.x) << n << " characters, slot " << k;
            EXPECT_LE(p.x, room->posOpenRight.x - 0.4f);
            if (k > 0) {
                EXPECT_GT(p.x, room->SlotPosition(k - 1, n).x);
            }
        }
    }
}

TEST_F(RoomTest, LeavingABigRoomDependsOnTheHalfTheHeroStandsIn) {
    LevelGame* level = Place(Layout({{Cell(3), Cell(4)}, {Cell(5), Cell(6, {{CharID::HERO, 5}})}}));
    level->LoadDataBase();
    Room* big = level->LstRoom()[0].Get();
    ASSERT_EQ(big->IndexRoom(), Vector2Int(1, 1));
    // Local x -1 is the left half, so the hero leaves by column 0: up to row -1, or down to row 2,
    // past the room's rows 0 and 1. At x 1 the column becomes 1.
    heroes[0]->transform()->SetLocalPosition({-1, 0, 0});
    EXPECT_EQ(big->GetIndexCellByDirection(Direction::TOP), Vector2Int(0, -1));
    EXPECT_EQ(big->GetIndexCellByDirection(Direction::BOT), Vector2Int(0, 2));
    heroes[0]->transform()->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(big->GetIndexCellByDirection(Direction::TOP), Vector2Int(1, -1));
    EXPECT_EQ(big->GetIndexCellByDirection(Direction::BOT), Vector2Int(1, 2));
    // Sideways exits use the bottom row, 1. Results may lie outside the grid, as -1 does here, so
    // a cell returned is no proof of a room there.
    EXPECT_EQ(big->GetIndexCellByDirection(Direction::LEFT), Vector2Int(-1, 1));
    EXPECT_EQ(big->GetIndexCellByDirection(Direction::RIGHT), Vector2Int(2, 1));
    EXPECT_EQ(big->GetIndexCellByDirection(Direction::NONE), Vector2Int(-1, -1));
}

TEST_F(RoomTest, HeroComingInUnlocksNeighboursAndGoingOutDetaches) {
    LevelGame* level = Place(Layout({{Cell(1, {{CharID::HERO, 5}}), Cell(1), Cell(1)}}));
    level->LoadDataBase();
    Room* middle = level->GetRoomByIndex({1, 0});
    CharBase* hero = heroes.at(0);
    level->LstRoom()[0]->HeroComeOut();
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    bool called = false;
    // No frame is stepped before the check, so the callback has to run inside HeroComeIn.
    middle->HeroComeIn(hero, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(hero->Room(), middle);
    EXPECT_EQ(hero->transform()->parent(), middle->transform());
    EXPECT_TRUE(level->GetRoomByIndex({0, 0})->IsUnLock());
    EXPECT_TRUE(level->GetRoomByIndex({2, 0})->IsUnLock());
}

TEST_F(RoomTest, GlowLastsOneSecondOfRealTime) {
    Room* room = Single({});
    room->TurnOnLight();
    EXPECT_TRUE(room->glow->activeSelf());
    // Scaled time now stands still, so only real time can end the glow.
    engine::Time::SetTimeScale(0.0f);
    Step(0.9f);
    // Restarted at 0.9 s, the glow is still on at 1.8 s and off at 2.0 s, when 1.1 s have passed
    // since the restart.
    room->TurnOnLight();
    Step(0.9f);
    EXPECT_TRUE(room->glow->activeSelf()) << "a second glow restarts the second";
    Step(0.2f);
    EXPECT_FALSE(room->glow->activeSelf());
}

}  // namespace
