/*
 * Runs the hero's movement on a real board and checks it by position, facing, animation and
 * callback. Each board test first calls Board, which builds the level and takes the move component
 * from the hero. Short runs go straight to the move component, while room changes start from a tap
 * and let the game choose the passage. Time advances only through the fixture's stepping calls, so
 * the checks between them catch the middle of a run, a teleport or a flight.
 */
#include <gtest/gtest.h>

#include "game/core/PoolManager.h"
#include "game/play/actors/CharItemSpawner.h"
#include "game/play/actors/HeroMove.h"
#include "game/play/level/RoomDirectionSupport.h"
#include "game/presentation/effects/ParticleBurst.h"
#include "game/presentation/rig/HeroRig.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

constexpr int N = 1;
constexpr int X = 0;

class HeroMoveTest : public PlayFixture {
  protected:
    // Has to run before layout, move or Hero are used. Start gets a pointer to layout, which is
    // why the layout is a member that lives as long as the test object and not a local of this
    // helper.
    void Board() {
        // A big room (index (2,1)) right of two stacked normal rooms, and a blocker far right.
        layout =
            Layout({{Cell(N, {{CharID::HERO, 50}}), Cell(3), Cell(4), Cell(N, {{CharID::ENEMY0_0, 900}})},
                    {Cell(N), Cell(5), Cell(6), Cell(X)}});
        Start(&layout);
        ASSERT_EQ(Status(), HeroMain::Status::IDLE);
        move = Hero()->Hr_Move();
        ASSERT_NE(move, nullptr);
    }
    nlohmann::json layout;
    HeroMove* move = nullptr;
};

// No frame is stepped here: with no distance to cover, the callback must come from inside
// DOAnimMove itself and no tween may be left running.
TEST_F(HeroMoveTest, RunToWhereTheHeroStandsCallsBackAtOnce) {
    Board();
    bool done = false;
    move->DOAnimMove(Hero()->transform()->position(), [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(move->tween.IsActive());
}

TEST_F(HeroMoveTest, RunLeftMirrorsForTheRunOnly) {
    Board();
    const engine::Vec3 start = Hero()->transform()->position();
    bool done = false;
    move->DOAnimMove(start + engine::Vec3(-1, 0, 0), [&] { done = true; });
    EXPECT_TRUE(move->FacingLeft());
    // At 5 units a second the run of 1 unit lasts 0.2 s. 0.1 s is halfway, and the next step
    // brings the total to 0.3 s, past the end.
    Step(0.1f);
    EXPECT_FALSE(done);
    Step(0.2f);
    EXPECT_TRUE(done) << "1 unit at 5 units a second";
    EXPECT_FALSE(move->FacingLeft());
    EXPECT_NEAR(Hero()->transform()->position().x, start.x - 1, 1e-4);
    // The way back also shows that a run may be started without a callback.
    move->DOAnimMove(start, nullptr);
    EXPECT_FALSE(move->FacingLeft()) << "a run to the right is not mirrored";
}

TEST_F(HeroMoveTest, TimeIsDistanceOverSpeed) {
    // The distance of a 3-4-5 triangle is 5, and at speed 5 that takes 1 second.
    EXPECT_FLOAT_EQ(HeroMove::GetTime({0, 0, 0}, {3, 4, 0}, 5), 1);
    EXPECT_FLOAT_EQ(HeroMove::GetTime({1, 1, 0}, {1, 1, 0}, 5), 0);
}

TEST_F(HeroMoveTest, BigRoomPassages) {
    Board();
    Room* big = RoomAt(2, 1);
    ASSERT_NE(big, nullptr);
    ASSERT_EQ(big->Type(), RoomType::BIG);
    // The side passage depends on which of the two stacked rooms the hero leaves. The other way
    // round there is no passage, yet the tap further down still gets him out, by teleport.
    EXPECT_EQ(RoomDirectionSupport::GetDirectionOtherRoom(RoomAt(0, 0), big), RoomDirection::NOR_BIG_LEFT_0);
    EXPECT_EQ(RoomDirectionSupport::GetDirectionOtherRoom(RoomAt(0, 1), big), RoomDirection::NOR_BIG_LEFT_1);
    EXPECT_EQ(RoomDirectionSupport::GetDirectionOtherRoom(big, RoomAt(0, 1)), RoomDirection::NONE);
    // Upper half: a teleport; the hero fades out on the way.
    TapRoom(2, 1);
    Frames(5);
    EXPECT_EQ(Hero()->Hr_Rig()->CurrentAnim(), Hero()->Hr_Rig()->teleBefor);
    ASSERT_NE(Hero()->Hr_Rig()->blinkEffect.Get(), nullptr);
    EXPECT_TRUE(Hero()->Hr_Rig()->blinkEffect->isPlaying()) << "the blink before";
    // Waits for the arrival half of the teleport without fixing its moment. The limit of 120
    // frames ends the loop even if that animation never starts.
    for (int f = 0; f < 120 && Hero()->Hr_Rig()->CurrentAnim() != Hero()->Hr_Rig()->teleAfter; ++f) Frames(1);
    Frames(2);
    EXPECT_TRUE(Hero()->Hr_Rig()->blinkEffect->isPlaying()) << "the blink after";
    Settle();
    EXPECT_EQ(Hero()->Room(), big);
    // From the big room every neighbour is a teleport.
    TapRoom(0, 1);
    Frames(5);
    EXPECT_EQ(Hero()->Hr_Rig()->CurrentAnim(), Hero()->Hr_Rig()->teleBefor);
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(0, 1));
    // Lower half from the left: through the right door.
    TapRoom(2, 1);
    // Long enough for the door animation to be the current one, and short enough that the hero has
    // not settled yet.
    Step(0.8f);
    EXPECT_EQ(Hero()->Hr_Rig()->CurrentAnim(), Hero()->Hr_Rig()->animNOR_NOR_RIGHT);
    Settle();
    EXPECT_EQ(Hero()->Room(), big);
    EXPECT_NEAR(Hero()->transform()->position().x, big->GlobalHeroPositon().x, 1e-3);
}

TEST_F(HeroMoveTest, SpawnerFliesToTheHeroAtItsSpeed) {
    Board();
    // Only checks that the manager has data for COIN. The object that flies is built by hand
    // below.
    auto* spawner = manager->GetDataByCharID<CharBase>(CharID::COIN);
    ASSERT_NE(spawner, nullptr);
    engine::GameObject* go = engine::GameObject::Create("spawner");
    auto* flying = go->AddComponent<CharItemSpawner>();
    flying->SetTemplateData(CharID::COIN, 0);
    go->transform()->SetPosition(Hero()->transform()->position() + engine::Vec3(4, 0, 0));
    // Speed 0 separates the start of the flight from the arrival: flowPlayer turns true after the
    // 0.5 s delay (false at 0.4 s, true at 0.6 s), while the spawner gets no closer.
    flying->speed = 0;
    flying->timeDelay = 0.5f;
    flying->StartFlowPlayer();
    Step(0.4f);
    EXPECT_FALSE(flying->flowPlayer);
    Step(0.2f);
    EXPECT_TRUE(flying->flowPlayer);
    Step(1);
    EXPECT_TRUE(flying->flowPlayer) << "speed 0 never arrives";
    EXPECT_EQ(Hero()->Hr_Bag()->GetCharStackByCharID(CharID::COIN), nullptr);
    flying->speed = 1;
    // The arrival may destroy the component during the next frame, so it is looked at through a
    // handle from here on and not through the raw pointer. Speed 1 is enough to cover the 4 units
    // in that one frame.
    engine::Handle<CharItemSpawner> handle(flying);
    Frames(1);
    // Arrived and handed back to the pool (not pooled here, so it is gone).
    EXPECT_TRUE(!handle.Get() || !handle.Get()->flowPlayer);
    ASSERT_NE(Hero()->Hr_Bag()->GetCharStackByCharID(CharID::COIN), nullptr);
    EXPECT_EQ(Hero()->Hr_Bag()->GetCharStackByCharID(CharID::COIN)->Amount(), 1);
}

}  // namespace
