/*
 * Checks how pointer gestures become hero moves: swipes, taps and drags between rooms, and the
 * switch between play and zoom input. Board builds a small castle with an idle hero, a test makes
 * a gesture, and Settle lets the walk and the fights finish before the result is read. Most
 * gestures go in as world points; one test sends a finger through the event system to cover the
 * way from the screen. The direction rule and the zoom arithmetic are tested as plain functions,
 * without a scene.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptSteps.h"
#include "game/play/input/CameraController2D.h"
#include "game/play/input/InputManager.h"
#include "game/play/input/InputZoom.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

constexpr int N = 1;
constexpr int X = 0;

TEST(HeroInputDirectionTest, SwipeThresholdAndTies) {
    struct Case {
        engine::Vec2 delta;
        Direction expected;
    };
    // The threshold is on the length of the swipe and has to be exceeded: 2.5 is nothing, 2.51
    // counts. That is why (2, 2) is a swipe although neither part reaches 2.5, its length being
    // 2.83. The larger part picks the axis, and a tie goes to the horizontal one.
    const std::vector<Case> cases{
        {{2.5f, 0}, Direction::NONE}, {{2.51f, 0}, Direction::RIGHT}, {{-2.51f, 0}, Direction::LEFT},
        {{0, 2.51f}, Direction::TOP}, {{0, -3}, Direction::BOT},      {{2, 2}, Direction::RIGHT},
        {{-2, 2}, Direction::LEFT},   {{-2, -2}, Direction::LEFT},    {{1, -2.6f}, Direction::BOT},
        {{0, 0}, Direction::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delta.x) + "," + std::to_string(c.delta.y));
        // Starting away from the origin shows that only the difference between the points matters.
        const engine::Vec2 start{3, -1};
        EXPECT_EQ(InputHero::GetDirectionByPoint(start, start + c.delta), c.expected);
    }
}

class HeroInputTest : public PlayFixture {
  protected:
    // A row of three rooms and one below the middle; the hero starts on the left.
    void Board(Chars middle, Chars right = {}, Chars below = {}) {
        layout =
            Layout({{Cell(N, {{CharID::HERO, 50}}), Cell(N, std::move(middle)), Cell(N, std::move(right))},
                    {Cell(X), Cell(N, std::move(below)), Cell(X)}});
        Start(&layout);
        // Gestures are ignored while the hero is busy, so each test relies on an idle start.
        ASSERT_EQ(Status(), HeroMain::Status::IDLE);
    }
    nlohmann::json layout;
};

TEST_F(HeroInputTest, SwipeRightFightsFirstThenMoves) {
    // The hero's 50 grows by the power of each enemy beaten: 55 on entering, 60 after the second
    // swipe. The 1000 below is there to be avoided, since a wrong step down would meet it.
    Board({{CharID::ENEMY0_0, 5}, {CharID::ENEMY0_0, 5}}, {}, {{CharID::ENEMY0_0, 1000}});
    Swipe({3, 0});
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(1, 0)) << "the empty start room: the swipe moves";
    EXPECT_EQ(RoomAt(1, 0)->AmountCharBase(), 1) << "entering resolves one character";
    Swipe({3, 0});
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(1, 0)) << "a character left: the swipe fights it";
    EXPECT_EQ(RoomAt(1, 0)->AmountCharBase(), 0);
    EXPECT_EQ(Hero()->Power(), 60);
    Swipe({3, 0});
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(2, 0));
    Swipe({0, -3});
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(2, 0)) << "no room below: nothing happens";
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
}

TEST_F(HeroInputTest, JumpDownLandsOnTheStandingPoint) {
    Board({}, {{CharID::ENEMY0_0, 1000}});
    // The room below the middle is reached from the middle, so the hero walks there first.
    TapRoom(1, 0);
    Settle();
    Swipe({0, -3});
    Settle();
    ASSERT_EQ(Hero()->Room(), RoomAt(1, 1));
    const engine::Vec3 at = Hero()->transform()->position(), stand = RoomAt(1, 1)->GlobalHeroPositon();
    EXPECT_NEAR(at.y, stand.y, 1e-3);
    EXPECT_NEAR(at.x, stand.x, 1e-3);
}

TEST_F(HeroInputTest, LockedRoomShowsTheNotice) {
    // The enemy in the middle room is not beaten, which keeps the room behind it locked.
    Board({{CharID::ENEMY0_0, 5}});
    const engine::Vec3 before = Hero()->transform()->position();
    TapRoom(2, 0);
    Settle();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "Room is locking !!");
    EXPECT_EQ(Hero()->Room(), RoomAt(0, 0));
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
    // Compared exactly and not within a tolerance: the hero must not have set off at all.
    EXPECT_EQ(Hero()->transform()->position(), before);
}

TEST_F(HeroInputTest, TapOutsideEveryRoomChangesNothing) {
    Board({});
    Tap({300, 300});
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
    EXPECT_TRUE(notices.empty());
}

TEST_F(HeroInputTest, DragDropsTheHeroIntoAFarUnlockedRoom) {
    Board({}, {{CharID::ENEMY0_0, 5}});
    // On this board the far room starts locked, as the next test shows, so it is opened by hand.
    // It is not next to the hero's room, which a drop allows.
    RoomAt(2, 0)->SetUnLock(true);
    DragHeroTo(2, 0);
    // Checked before any time passes: the drop puts the hero in the room at once, and only the
    // fight takes time.
    EXPECT_EQ(Status(), HeroMain::Status::ACTION) << "dropped, resolving";
    EXPECT_EQ(Hero()->Room(), RoomAt(2, 0)) << "straight there, without walking";
    Settle();
    EXPECT_EQ(RoomAt(2, 0)->AmountCharBase(), 0);
    EXPECT_EQ(Hero()->Power(), 55);
}

TEST_F(HeroInputTest, DragIntoALockedRoomComesBack) {
    Board({}, {{CharID::ENEMY0_0, 5}});
    DragHeroTo(2, 0);
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(0, 0));
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "Room is locking !!");
}

TEST_F(HeroInputTest, ShortDragIsATapNotADrop) {
    Board({{CharID::ENEMY0_0, 5}});
    const engine::Vec3 h = Hero()->transform()->position();
    // A point above the hero's position, on its body, so that the press selects the hero.
    const engine::Vec2 from{h.x, h.y + 1.25f};
    Input()->PointerDown(from);
    EXPECT_TRUE(Input()->isSelectHero);
    Input()->Drag(from + engine::Vec2(0.5f, 0));
    EXPECT_EQ(Status(), HeroMain::Status::IDLE) << "0.5 units is not yet a drag";
    Input()->PointerUp(from + engine::Vec2(0.5f, 0));
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(0, 0)) << "a tap on its own empty room";
    Input()->PointerDown(from);
    // A drag begins beyond 0.5 units, so 0.51 is just enough. The finger is not lifted, which
    // leaves the hero in SELECT.
    Input()->Drag(from + engine::Vec2(0.51f, 0));
    EXPECT_EQ(Status(), HeroMain::Status::SELECT);
}

TEST_F(HeroInputTest, TheRoomUnderTheFingerLightsUpWhileTheHeroIsDragged) {
    Board({{CharID::ENEMY0_0, 5}});
    auto lit = [this](int x, int y) { return RoomAt(x, y)->glow.Get()->activeSelf(); };
    const engine::Vec3 h = Hero()->transform()->position();
    const engine::Vec2 from{h.x, h.y + 1.25f};
    Input()->PointerDown(from);
    // The first move only passes the drag threshold; the glow follows the finger from then on.
    Input()->Drag(from + engine::Vec2(1, 0));
    ASSERT_EQ(Status(), HeroMain::Status::SELECT);
    const engine::Vec3 target = RoomAt(1, 0)->transform()->position();
    Input()->Drag({target.x, target.y});
    EXPECT_TRUE(lit(1, 0)) << "the drop target";
    EXPECT_FALSE(lit(0, 0));
    const engine::Vec3 back = RoomAt(0, 0)->transform()->position();
    Input()->Drag({back.x, back.y});
    EXPECT_FALSE(lit(1, 0)) << "the finger moved on";
    EXPECT_TRUE(lit(0, 0));
    Input()->PointerUp({back.x, back.y});
    Step(1.5f);
    EXPECT_FALSE(lit(0, 0)) << "after the drop only the arrival's short light, then none";
}

TEST_F(HeroInputTest, ReleaseWhileBusyIsIgnored) {
    Board({{CharID::ENEMY0_0, 5}});
    TapRoom(1, 0);
    ASSERT_EQ(Status(), HeroMain::Status::ACTION);
    // The swipe arrives while the hero is still on its way. A room does exist below, so a swipe
    // that was kept for later could take the hero there.
    Swipe({0, -3});
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(1, 0));
}

TEST_F(HeroInputTest, FingersThroughTheEventSystemReachTheBoard) {
    Board({{CharID::ENEMY0_0, 5}});
    engine::InputSystem::Install();
    const engine::Vec3 target = RoomAt(1, 0)->transform()->position();
    const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(target);
    // The tap is a step to be called once per frame until it reports the end, so the press and the
    // release reach the input in frames of their own.
    auto tap = engine::ScriptSteps::Tap({screen.x, screen.y});
    while (!tap()) Frames(1);
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(1, 0));
    EXPECT_EQ(Hero()->Power(), 55);
}

TEST_F(HeroInputTest, ZoomModeSwitchesTheInputs) {
    Board({});
    InputManager* im = InputManager::Instance();
    ASSERT_NE(im, nullptr);
    im->SetUpZoom();
    EXPECT_TRUE(im->Zoom);
    EXPECT_FALSE(im->inputHero.Get()->enabled());
    EXPECT_TRUE(im->inputZoom.Get()->enabled());
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    EXPECT_TRUE(CameraMain::Instance()->controller.Get()->enabled());
    im->SetUpNoZoom();
    EXPECT_FALSE(im->Zoom);
    EXPECT_TRUE(im->inputHero.Get()->enabled());
    EXPECT_FALSE(im->inputZoom.Get()->enabled());
    EXPECT_FALSE(CameraMain::Instance()->controller.Get()->enabled());
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
    // Zoom is entered again so that the replay has something to undo; without it the last check
    // would pass by itself.
    im->SetUpZoom();
    Play()->Replay();
    Frames(2);
    EXPECT_FALSE(im->Zoom) << "each level start returns to play input";
}

TEST(InputZoomMathTest, PanAndPinch) {
    // A view of size 5 is 10 units high, so on 1920 pixels one pixel is 1/192 unit: 96 gives 0.5
    // and -48 gives -0.25.
    const engine::Vec3 pan = InputZoom::PanToWorld({96, -48}, 5, 1920);
    EXPECT_FLOAT_EQ(pan.x, 0.5f);
    EXPECT_FLOAT_EQ(pan.y, -0.25f);
    // The change in finger distance counts double against the screen length: (100 - 200) * 2 /
    // 1000 = -0.2. Spreading by 5000 would give -10 and is held at -1.
    EXPECT_FLOAT_EQ(InputZoom::PinchPercent(100, 200, 1000), -0.2f) << "spreading zooms in";
    EXPECT_FLOAT_EQ(InputZoom::PinchPercent(200, 100, 1000), 0.2f);
    EXPECT_FLOAT_EQ(InputZoom::PinchPercent(0, 5000, 1000), -1.0f) << "never more than the whole size";
}

}  // namespace
