/*
 * Tests the rigs that play on UI skeletons, with their callbacks, tinting and automatic sequences.
 * The rigs are built through CastRigs from the real assets, and time is advanced in steps that end
 * shortly after an expected event. Several tests listen to the state's onStart to record which
 * animations began. Such a listener has to be attached before the object first runs, or the first
 * start is missed.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/presentation/effects/ControllerLights.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/HomeHeroRig.h"
#include "game/presentation/rig/ItemUiBase.h"
#include "game/presentation/rig/RigUIBase.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
class RigUITest : public testing_support::GameFixture {};
}  // namespace

TEST_F(RigUITest, CompletionCallsBackEveryLoopAndEvtComplateOnce) {
    GameObject* go = GameObject::Create("hand");
    RigUIBase* rig = CastRigs::BuildUI(*go, "hand", "idle");
    int loops = 0, once = 0;
    rig->evtComplate = [&] { ++once; };
    rig->AnimIdle(3, true, [&] { ++loops; });  // the track index is ignored
    EXPECT_NE(rig->AnimSke()->state()->GetCurrent(0), nullptr);
    Step(3.05f);
    // Two kinds of completion run side by side: the callback passed in fires after each loop,
    // while evtComplate is used up by the first one.
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(once, 1);
    rig->evtComplate = [&] { ++once; };
    // Stopping drops the pending evtComplate without calling it, so the count stays at 1 even
    // after two more seconds.
    rig->Stop();
    Step(2);
    EXPECT_EQ(once, 1);
}

TEST_F(RigUITest, SkinByColourSkipsEffectSlotsAndTintsWeapons) {
    GameObject* go = GameObject::Create("hero");
    RigUIBase* rig = CastRigs::BuildUI(*go, "hero", "idle_0");
    rig->lstSlotWeapon = {"weapon"};
    // "hat" is skipped because it is listed here, while "effect" is skipped without being listed.
    // Both keep their white colour and leave a line in the log.
    rig->ignoreSlots = {"hat"};
    LogCapture capture;
    Color red(1, 0, 0, 1);
    rig->SetSkinByColor(red);
    Skeleton* sk = rig->AnimSke()->skeleton();
    EXPECT_EQ(sk->FindSlot("body")->color, red);
    // Weapon slots do not take the colour that was passed in: the body turns red, but the weapon
    // turns blue.
    EXPECT_EQ(sk->FindSlot("weapon")->color, Color(0, 0, 1, 1));
    EXPECT_EQ(sk->FindSlot("hat")->color, Color::White());
    EXPECT_EQ(sk->FindSlot("effect")->color, Color::White());
    EXPECT_TRUE(capture.Contains("Ignore effect"));
    EXPECT_TRUE(capture.Contains("Ignore hat"));
}

TEST_F(RigUITest, RewardItemPlaysItsNamedAnimations) {
    GameObject* go = GameObject::Create("reward");
    ItemUiBase* item = CastRigs::BuildRewardItem(*go);
    // The list holds pointers to the item's own strings, so the names come from the item and are
    // not repeated here.
    for (const std::string* name :
         {&item->StrCoinIdle(), &item->StrGemIdle(), &item->StrPCoinIdle(), &item->StrPGemIdle(),
          &item->StrChestGoldIdle(), &item->StrChestGemIdle()}) {
        int done = 0;
        EXPECT_GT(item->SetAnim(*name, false, [&] { ++done; }), 0) << *name;
        Step(1.3f);
        EXPECT_EQ(done, 1) << *name;
    }
}

TEST_F(RigUITest, ControllerLightsPlaysItsListInOrderForever) {
    GameObject* go = GameObject::Create("lights");
    // Kept inactive while it is set up, so that the list is complete and the listener attached
    // when SetActive(true) starts the sequence.
    go->SetActive(false);
    RigUIBase* rig = CastRigs::BuildUI(*go, "lights", "blink");
    auto* lights = go->AddComponent<ControllerLights>();
    lights->uiRig = rig;
    lights->lstAnim = {"blink", "chase", "alternate"};
    std::vector<std::string> seen;
    rig->AnimSke()->state()->onStart += [&](TrackEntry* e) { seen.push_back(e->animation->name); };
    go->SetActive(true);
    // The starts fall at 0, 0.8, 1.8 and 2.6 s, so the fourth one, back at "blink", is well inside
    // the step.
    Step(3.5f);  // 0.8 + 1.0 + 0.8 + 0.8 ...
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], "blink");
    EXPECT_EQ(seen[1], "chase");
    EXPECT_EQ(seen[2], "alternate");
    EXPECT_EQ(seen[3], "blink");
    go->SetActive(false);
    size_t n = seen.size();
    Step(3);
    EXPECT_EQ(seen.size(), n);  // disabled: no more chaining
}

// After its loops the hero waits the delay once and draws a new animation, however short a loop is.
TEST_F(RigUITest, HomeHeroDrawsANewAnimationAfterItsLoopsAndTheDelay) {
    struct Case {
        float seconds;
        int starts;
    };
    // One round is two loops of 1.2 s plus the 5 s delay, 7.4 s in all, so starts fall at 0, 7.4
    // and 14.8 s. The three times lie before the second start, just after it and just after the
    // third.
    for (const Case& c : {Case{6.1f, 1}, Case{7.8f, 2}, Case{15.6f, 3}}) {
        // Clears the hero of the previous case, so each case counts from a fresh start.
        Runtime::Reset();
        GameObject* go = GameObject::Create("home");
        HomeHeroRig* home = CastRigs::BuildHomeHero(*go);
        // With a single name each draw picks the same animation, so a new draw can only be seen by
        // counting starts.
        home->lstAnim = {"idle_0"};  // 1.2 s a loop: two loops, then 5 s
        home->timeDoAnim = 2;
        home->timeDelay = 5;
        int starts = 0;
        home->rig->AnimSke()->state()->onStart += [&](TrackEntry*) { ++starts; };
        Frames(1);
        ASSERT_EQ(starts, 1);
        EXPECT_EQ(home->rig->AnimSke()->skeleton()->skin()->name, "Coppy");
        EXPECT_NE(home->rig->AnimSke()->skeleton()->FindSlot("weapon")->attachment, nullptr);
        Step(c.seconds);
        EXPECT_EQ(starts, c.starts) << c.seconds;
    }
}
