/*
 * Plays the opening levels frame by frame and checks what a guide presents: hint text, pointing
 * hand, visible rooms and HUD controls. The fixture registers the guide templates and pushes the
 * HUD; a test then calls Start with a level index and drives the hero by drag, tap or swipe. The
 * helpers look the current guide up afresh on each call, so they follow a guide that is replaced
 * or cleared. Tests that must start without the first level's guide write TIME_START_KEY before
 * Start.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/guide/PointHand.h"
#include "game/guide/TutorialLevel0.h"
#include "game/guide/TutorialLevel1.h"
#include "game/guide/TutorialManager.h"
#include "game/play/actors/TextNumber.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/scenes/TutorialTemplates.h"
#include "game/screens/FrameManager.h"
#include "game/screens/GameFrame.h"
#include "game/screens/GameFrameLayout.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

// The real first levels with the real HUD and guide templates.
class TutorialTest : public PlayFixture {
  protected:
    // The templates have to be registered before a test calls Start, because Start may already
    // bring up a guide.
    void SetUp() override {
        PlayFixture::SetUp();
        TutorialTemplates::Register();
        hud = PushHud();
    }

    TutorialManager* Tutorials() const { return TutorialManager::Instance(); }
    // HasInstance is asked first, so a query made while there is no manager yields null instead of
    // going through Instance.
    Tutorial* Shown() const { return TutorialManager::HasInstance() ? Tutorials()->CurTutorial() : nullptr; }
    // The hand is a component on the guide's own object, so it changes with the guide. With no
    // guide up this is null, and a test must know that one is shown before it calls through the
    // result.
    PointHand* Hand() const {
        Tutorial* t = Shown();
        return t ? t->gameObject()->GetComponent<PointHand>() : nullptr;
    }
    std::string Guide() const { return Shown() ? Shown()->GuideText() : "<none>"; }
    // The result follows the order of LstRoom, which matters where a test compares the whole
    // vector and not just its size.
    std::vector<Vector2Int> Visible() const {
        std::vector<Vector2Int> out;
        for (const auto& r : Level()->LstRoom())
            if (r.Get() && r->gameObject()->activeSelf()) out.push_back(r->IndexRoom());
        return out;
    }
    // Only the first side icon is looked at, and the comparison is exact: an icon anywhere short
    // of anchoShow counts as not shown.
    bool IconsShown() const {
        GameFrameIcon* icon = hud->lstGFIcon.front().Get();
        return icon->target->anchoredPosition() == icon->anchoShow;
    }
    engine::Vec3 At(int x, int y) const { return RoomAt(x, y)->transform()->position(); }
    // Drops the hero into a room and steps until it has entered it, before the room's fight ends.
    void DropInto(int x, int y) {
        DragHeroTo(x, y);
        // Stepping single frames stops at the moment of entry, which Settle would run past. The
        // limit of 300 turns a drop that never arrives into a failed assertion instead of an
        // endless loop.
        for (int i = 0; i < 300 && Hero()->Room() != RoomAt(x, y); ++i) Frames(1);
        // A failed ASSERT leaves only this helper; the calling test records the failure but
        // carries on.
        ASSERT_EQ(Hero()->Room(), RoomAt(x, y));
    }
    // Plays the first level's guide to its last step.
    void ToLastStep() {
        // Clearing (1, 1) takes the guide from step 0 to 1, and the tap on (1, 0) takes it to 2.
        // Each move has to settle first, since a step advances only once the room is cleared.
        DropInto(1, 1);
        Settle();
        TapRoom(1, 0);
        Settle();
        ASSERT_EQ(Shown()->Step(), 2);
    }

    GameFrame* hud = nullptr;
};

TEST_F(TutorialTest, FirstLevelGuideShowsOnlyTheRoomsOfEachStepAndEndsOnTheSwipe) {
    Start(nullptr, 0);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->TutoriaID(), TutorialID::LEVEL0);
    EXPECT_EQ(Guide(), "1. Select and Drop Hero");
    EXPECT_EQ(Visible(), (std::vector<Vector2Int>{{0, 1}, {1, 1}}));
    ASSERT_TRUE(Hand()->Dragging());
    EXPECT_EQ(Hand()->start, At(0, 1));
    EXPECT_EQ(Hand()->end, At(1, 1));
    // The same wait of 40 frames brings the icons in after the guide ends, further down, so a
    // false result here means they are held back and not merely late.
    Frames(40);
    EXPECT_FALSE(IconsShown()) << "the side controls stay out while the guide runs";

    DropInto(1, 1);
    EXPECT_EQ(Guide(), "") << "entering the room hides the hint at once";
    EXPECT_FALSE(Hand()->Showing());
    EXPECT_EQ(Shown()->Step(), 0) << "the next hint waits for the room to be cleared";
    Settle();
    EXPECT_EQ(Shown()->Step(), 1);
    EXPECT_EQ(Guide(), "2. Select Room");
    EXPECT_TRUE(Hand()->Showing());
    EXPECT_FALSE(Hand()->Dragging()) << "a tap demonstration";
    EXPECT_EQ(Hand()->start, At(1, 0));
    EXPECT_EQ(Visible().size(), 3u);

    TapRoom(1, 0);
    Settle();
    EXPECT_EQ(Guide(), "3. Swipe direction on screen");
    EXPECT_EQ(Visible().size(), 4u);
    ASSERT_TRUE(Hand()->Dragging());
    // The swipe hint is not drawn between rooms: it is a level stroke 5 units long, centred on
    // room (1, 1) and 3 units below its position.
    EXPECT_EQ(Hand()->start, At(1, 1) + engine::Vec3(-2.5f, -3, 0));
    EXPECT_EQ(Hand()->end, At(1, 1) + engine::Vec3(2.5f, -3, 0));

    Swipe({3, 0});
    Settle();
    EXPECT_TRUE(Shown()->FinishTutorial());
    EXPECT_EQ(Guide(), "");
    Frames(40);
    EXPECT_TRUE(IconsShown());
    Step(3);
    EXPECT_EQ(victories, std::vector<int>{0}) << "following the hints wins the first level";
}

TEST_F(TutorialTest, ARoomChangeAtTheLastStepEndsTheGuideWhicheverRoomIsEntered) {
    Start(nullptr, 0);
    ToLastStep();
    // Row numbers grow downwards, so a swipe towards negative y takes the hero from (1, 0) back to
    // (1, 1).
    Swipe({0, -3});
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(1, 1)) << "back down, not the swipe the hint shows";
    EXPECT_TRUE(Shown()->FinishTutorial());
    EXPECT_EQ(Visible().size(), 4u);
}

TEST_F(TutorialTest, NoFirstLevelGuideAfterTheFirstRunsOrOnLaterLevels) {
    // The value must be in place before Start, which is when the guide is brought up or left out.
    engine::PlayerPrefs::SetInt(DataManager::TIME_START_KEY, 2);
    Start(nullptr, 0);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Visible().size(), 4u);
}

TEST_F(TutorialTest, ASecondGuideReplacesTheFirstWithoutItsCallbackAndBringsTheRoomsBack) {
    Start(nullptr, 0);
    int firstDone = 0;
    // Start has already put up this guide; showing it again gives one whose callback the test can
    // count.
    Tutorials()->ShowTutorial(TutorialID::LEVEL0, [&] { ++firstDone; });
    // A handle reads as empty once its object is destroyed, so the replaced guide can be asked
    // about later without a dangling pointer.
    engine::Handle<Tutorial> first(Shown());
    // Proves that rooms are hidden at this point; otherwise the four visible rooms at the end
    // would show nothing.
    ASSERT_EQ(Visible().size(), 2u);
    Tutorials()->ShowTutorial(TutorialID::LEVEL1, nullptr);
    Frames(1);
    EXPECT_FALSE(first.Get());
    EXPECT_EQ(Shown()->TutoriaID(), TutorialID::LEVEL1);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(Visible().size(), 4u) << "a guide cut short leaves no room hidden";
}

TEST_F(TutorialTest, AnUnknownGuideLogsAndShowsNothing) {
    Start(nullptr, 0);
    // Removes the guide Start put up, so the null check below speaks for the refused request
    // alone.
    Tutorials()->Clear();
    engine::LogCapture log;
    bool called = false;
    Tutorials()->ShowTutorial(TutorialID::SKIN, [&] { called = true; });
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING,
                             "[TutorialManager] Show tutorial SKIN failed! Tutorialno found."));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(called);
}

TEST_F(TutorialTest, ZoomGuideLiftsTheButtonAboveTheDimUntilItIsPressed) {
    engine::PlayerPrefs::SetInt(DataManager::TIME_START_KEY, 2);
    Start(nullptr, 0);
    int done = 0;
    Tutorials()->ShowTutorial(TutorialID::LEVEL1, [&] { ++done; });
    // The cast is unchecked and relies on LEVEL1 being built as a TutorialLevel1.
    auto* guide = static_cast<TutorialLevel1*>(Shown());
    engine::GameObject* zoom = hud->BtnZoom()->gameObject();
    // The guide lifts the button by giving it a canvas with its own sorting, and adds a raycaster
    // beside it. Both must be gone when the guide ends, or the button would stay above the rest of
    // the HUD.
    auto* lifted = zoom->GetComponent<engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->overrideSorting);
    EXPECT_EQ(lifted->sortingLayerName(), "Tutorial");
    EXPECT_EQ(lifted->sortingOrder, 1);
    EXPECT_NE(zoom->GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_TRUE(guide->backGround->activeSelf());
    EXPECT_TRUE(Hand()->Showing());

    hud->BtnZoom()->onClick.Invoke();
    // Gives the removal of the two components a frame to take effect before they are looked up
    // again.
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(zoom->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(zoom->GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_FALSE(guide->backGround->activeSelf());
    EXPECT_FALSE(Hand()->Showing());
    hud->BtnZoom()->onClick.Invoke();
    EXPECT_EQ(done, 1) << "the listener went with the guide's end";
}

TEST_F(TutorialTest, DragDemonstrationLoopsInRealTimeWithTheArrowAlongTheDrag) {
    Start(nullptr, 0);
    PointHand* hand = Hand();
    // With game time stopped, progress can only come from real time. The checks below fall at 0.4,
    // 1.0, 1.55 and 2.05 seconds: still tapping, half way, at the end, and back at the start.
    engine::Time::SetTimeScale(0);
    hand->Show(At(1, 0), At(1, 1));
    EXPECT_FLOAT_EQ(hand->arrow->transform()->localEulerAngles().z, -90) << "the room below: pointing down";
    EXPECT_FLOAT_EQ(hand->arrow->fillAmount(), 0);
    Step(0.4f);
    EXPECT_FLOAT_EQ(hand->Progress(), 0) << "the hand taps at the start first";
    Step(0.6f);
    EXPECT_NEAR(hand->Progress(), 0.5f, 0.05f);
    EXPECT_NEAR(hand->arrow->fillAmount(), 0.5f, 0.05f);
    Step(0.55f);
    EXPECT_FLOAT_EQ(hand->Progress(), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(hand->Progress(), 0) << "back to the start for the next loop";
    EXPECT_FLOAT_EQ(hand->arrow->fillAmount(), 0);
    // The time scale is static and not part of the hand, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
    hand->Stop();
    EXPECT_FALSE(hand->hand->gameObject()->activeSelf());
    EXPECT_FALSE(hand->arrow->gameObject()->activeSelf());
}

// Each step's hand, over whole loops of its demonstration, hides no power number on the board (the
// hero's first of all) and keeps off the banner.
TEST_F(TutorialTest, TheHandLeavesThePowerNumbersAndTheBannerInSight) {
    Start(nullptr, 0);
    // Gathers the boxes of the power numbers now on screen, in screen coordinates. It runs anew
    // for each frame because characters move and labels come and go.
    auto numbers = [] {
        std::vector<engine::Rect> out;
        const engine::Camera* cam = engine::Camera::main();
        for (const CharBase* ch : engine::FindObjectsOfType<CharBase>()) {
            const TextNumber* label = ch->TxtPower();
            const engine::TextMesh* text = label ? label->TxtNumber() : nullptr;
            if (!text || !text->isActiveAndEnabled() || text->text.empty()) continue;
            const engine::Rect b = TextNumber::Box(*text);
            // Opposite corners are projected one by one and the size is taken from their
            // difference, which puts the world box in the same space as HandRect and BannerRect.
            const engine::Vec3 p = cam->WorldToScreenPoint({b.x, b.y, 0});
            const engine::Vec3 q = cam->WorldToScreenPoint({b.xMax(), b.yMax(), 0});
            out.push_back({p.x, p.y, q.x - p.x, q.y - p.y});
        }
        return out;
    };
    int checked = 0;
    auto watch = [&](const std::string& step) {
        for (int i = 0; i < 200; ++i) {
            Frames(1);
            // Frames with the hand hidden are not counted, so the counter tells how many real
            // comparisons were made.
            if (!Hand()->Showing()) continue;
            ++checked;
            const engine::Rect hand = Hand()->HandRect();
            // An empty hand rectangle would overlap nothing and pass the checks below without
            // testing them.
            ASSERT_GT(hand.width, 10) << step;
            ASSERT_FALSE(GameFrameLayout::Overlaps(hand, GameFrameLayout::BannerRect()))
                << step << " frame " << i;
            for (const engine::Rect& n : numbers())
                ASSERT_FALSE(GameFrameLayout::Overlaps(hand, n))
                    << step << " frame " << i << ": a number hidden, hand " << hand.x << "," << hand.y << " "
                    << hand.width << "x" << hand.height << " turn " << Hand()->Turn() << ", number " << n.x
                    << "," << n.y << " " << n.width << "x" << n.height;
        }
    };
    watch("drop");
    DropInto(1, 1);
    Settle();
    ASSERT_EQ(Shown()->Step(), 1);
    watch("tap");
    TapRoom(1, 0);
    Settle();
    ASSERT_EQ(Shown()->Step(), 2);
    watch("swipe");
    // Three watches of 200 frames give at most 600 checks; the hand must have been showing in more
    // than half of them.
    EXPECT_GT(checked, 300);
}

// Angles are signed: straight down is -90 and not 270, while straight left is 180. A drag of no
// length gives 0.
TEST(PointHandRules, ArrowAngleFollowsTheDragCounterClockwiseFromRight) {
    struct Case {
        engine::Vec3 to;
        float degrees;
    } cases[] = {{{1, 0, 0}, 0}, {{0, 1, 0}, 90}, {{0, -3, 0}, -90}, {{-2, 0, 0}, 180}, {{0, 0, 0}, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PointHand::ArrowAngle({}, c.to), c.degrees);
}

TEST_F(TutorialTest, TallLevelGuideOnceAndTheZoomGuideOnTheNextStartWhereTheCastleDoesNotFit) {
    engine::PlayerPrefs::SetInt(DataManager::TIME_START_KEY, 2);
    // Start takes an index counted from zero, so index 2 is the level that calls itself 3.
    Start(nullptr, 2);
    ASSERT_EQ(Level()->Level(), 3);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->TutoriaID(), TutorialID::LEVEL2);
    EXPECT_EQ(Guide(), "1. Select and Drop Hero");
    EXPECT_EQ(Hand()->start, At(2, 8));
    EXPECT_EQ(Hand()->end, At(2, 9));
    // The tall level's guide is now on record, so the new attempt is free to bring the zoom guide,
    // which arrives only after the board has settled.
    Play()->Replay();
    Frames(1);
    EXPECT_EQ(Shown(), nullptr) << "a new attempt clears the guide";
    Settle(6);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->TutoriaID(), TutorialID::LEVEL1) << "the castle is taller than the play view";
    Play()->Replay();
    Settle(6);
    EXPECT_EQ(Shown(), nullptr) << "each guide once per player record";
    // The record keeps the order of showing, so LEVEL2 stands before LEVEL1.
    const auto& shown = manager->PlayerData().lstTutorial;
    EXPECT_EQ(shown,
              (std::vector<int>{static_cast<int>(TutorialID::LEVEL2), static_cast<int>(TutorialID::LEVEL1)}));
}

}  // namespace
