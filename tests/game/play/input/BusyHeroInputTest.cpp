/*
 * Checks that input cannot disturb a move the hero has already begun. The table starts a move by
 * drop, tap or swipe, waits a few frames, adds a second gesture and then expects the result of the
 * first move alone. A separate test drags the hero with one finger while another finger taps. The
 * table uses the fixture's gesture helpers, while that test builds its own pointer events to
 * control the finger ids.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

constexpr int N = 1;

enum class Move { DROP, TAP, SWIPE };
enum class Extra { SLIDE_ANYWHERE, TAP_ROOM, SWIPE_LEFT, DRAG_FROM_HERO };

struct BusyCase {
    Move move;
    Extra extra;
    int frame;  // frames after the move's input ends
};

// The enum values index these two arrays, so the names must stay in the order of Move and Extra.
// The result is, for example, DropThenTapRoomAt5.
std::string Name(const BusyCase& c) {
    static const char* moves[] = {"Drop", "Tap", "Swipe"};
    static const char* extras[] = {"SlideAnywhere", "TapRoom", "SwipeLeft", "DragFromHero"};
    return std::string(moves[static_cast<int>(c.move)]) + "Then" + extras[static_cast<int>(c.extra)] + "At" +
           std::to_string(c.frame);
}
// googletest finds this function by the type of its argument and uses it to show a failing case by
// name, so it has to stay in the namespace of BusyCase.
void PrintTo(const BusyCase& c, std::ostream* os) { *os << Name(c); }

class BusyHeroInputTest : public PlayFixture {
  protected:
    // Hero 10 with a 4 to beat on its right, a coin below, a 30 further right.
    void StartLevel() {
        // The numbers make a stray move visible: 10 beats 4 and becomes 14, which would lose to
        // the 30, and a trip down would take the coin.
        layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 4}}),
                          Cell(N, {{CharID::ENEMY0_0, 30}})},
                         {Cell(N, {{CharID::COIN, 1}}), Cell(N, {{CharID::COIN, 1}}), Cell(0)}});
        Start(&layout);
    }
    // All three gestures lead to the same room, the one right of the hero, so the table can expect
    // one result for them all.
    void MakeMove(Move m) {
        if (m == Move::DROP) DragHeroTo(1, 0);
        if (m == Move::TAP) TapRoom(1, 0);
        if (m == Move::SWIPE) Swipe({3.5f, 0});
    }
    void MakeExtra(Extra e) {
        // Read at the moment of the extra gesture, because the hero may already be under way and
        // the drag must start on him where he is now.
        const engine::Vec3 h = Hero()->transform()->position();
        const engine::Vec3 below = RoomAt(0, 1)->transform()->position();
        switch (e) {
            case Extra::SLIDE_ANYWHERE:
                Input()->PointerDown({below.x, below.y});
                Input()->Drag({below.x + 0.7f, below.y});
                Input()->PointerUp({below.x + 0.7f, below.y});
                break;
            case Extra::TAP_ROOM:
                TapRoom(0, 1);
                break;
            case Extra::SWIPE_LEFT:
                Swipe({-3.5f, 0});
                break;
            case Extra::DRAG_FROM_HERO:
                // The same grip point and first 0.8 of movement bring an idle hero into SELECT in
                // the second-finger test below, so this is a real attempt to pick him up.
                Input()->PointerDown({h.x, h.y + 1.25f});
                Input()->Drag({h.x + 0.8f, h.y + 1.25f});
                Input()->Drag({below.x, below.y});
                Input()->PointerUp({below.x, below.y});
                break;
        }
    }
    // Places a finger with a chosen id at a world point. The event carries screen coordinates, so
    // the main camera must exist, which means the level has to be started first.
    static engine::PointerEventData Finger(int id, engine::Vec3 world) {
        engine::PointerEventData e;
        e.pointerId = id;
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        e.position = {s.x, s.y};
        return e;
    }
    nlohmann::json layout;
};

// Adds the parameter to the shared fixture in a class of its own, which leaves BusyHeroInputTest
// usable for the plain TEST_F below.
class BusyHeroInputTable : public BusyHeroInputTest, public testing::WithParamInterface<BusyCase> {};

}  // namespace

// Whatever the finger does while the hero is busy, the move it took runs to its end: the 4 is fought
// and absorbed, and the hero stays in its room.
TEST_P(BusyHeroInputTable, NoInputStartsAMoveWhileTheHeroIsBusy) {
    const BusyCase c = GetParam();
    StartLevel();
    MakeMove(c.move);
    Frames(c.frame);
    // Without this check a move that ended early would let the extra gesture reach an idle hero,
    // and the case would no longer test what it is meant to.
    ASSERT_NE(Status(), HeroMain::Status::IDLE) << "the move is still running";
    MakeExtra(c.extra);
    Settle();
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
    EXPECT_EQ(Hero()->Room(), RoomAt(1, 0));
    EXPECT_EQ(Hero()->Power(), 14);
    EXPECT_EQ(RoomAt(1, 0)->AmountCharBase(), 0) << "the enemy was fought";
    EXPECT_EQ(RoomAt(0, 1)->AmountCharBase(), 1) << "no second move took the coin";
}

// Crosses 3 moves, 4 extra gestures and 4 moments into 48 cases. A new frame number has to fall
// while each of the three moves is still running.
std::vector<BusyCase> BusyCases() {
    std::vector<BusyCase> out;
    for (Move m : {Move::DROP, Move::TAP, Move::SWIPE})
        for (Extra e : {Extra::SLIDE_ANYWHERE, Extra::TAP_ROOM, Extra::SWIPE_LEFT, Extra::DRAG_FROM_HERO})
            for (int f : {1, 5, 10, 17}) out.push_back({m, e, f});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Moments, BusyHeroInputTable, testing::ValuesIn(BusyCases()),
                         [](const testing::TestParamInfo<BusyCase>& testInfo) {
                             return Name(testInfo.param);
                         });

TEST_F(BusyHeroInputTest, ASecondFingerNeitherDropsNorMovesTheDraggedHero) {
    StartLevel();
    const engine::Vec3 h = Hero()->transform()->position();
    const engine::Vec3 grip(h.x, h.y + 1.25f, 0);
    const engine::Vec3 target = RoomAt(1, 0)->GlobalHeroPositon() + engine::Vec3(0, 0.5f, 0);
    const engine::Vec3 below = RoomAt(0, 1)->transform()->position();
    auto first = Finger(1, grip);
    Input()->OnPointerDown(first);
    first = Finger(1, grip + engine::Vec3(0.8f, 0, 0));
    Input()->OnDrag(first);
    // The hero is now held by finger 1. The status must remain SELECT until that same finger
    // lifts, whatever finger 2 does.
    Frames(1);
    ASSERT_EQ(Status(), HeroMain::Status::SELECT);
    auto second = Finger(2, below);
    Input()->OnPointerDown(second);
    Input()->OnPointerUp(second);
    EXPECT_EQ(Status(), HeroMain::Status::SELECT) << "the second finger's tap drops nothing";
    first = Finger(1, target);
    // The first finger still has its hold after the other one's tap: it carries the hero to the
    // right room and drops him there, where he beats the 4 and ends with 14.
    Input()->OnDrag(first);
    Input()->OnPointerUp(first);
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(1, 0));
    EXPECT_EQ(Hero()->Power(), 14);
    EXPECT_EQ(RoomAt(0, 1)->AmountCharBase(), 1);
}
