/*
 * Presses the back key at chosen moments of the prize wheel and checks that it acts like a tap on
 * the close button, or does nothing when that button could not be tapped. The fixture builds the
 * managers, the wheel's frame and the key on one frame manager. One table-driven test then opens
 * the wheel, brings it to the wanted moment, presses the key and compares the result. All cases
 * share the same fixture, so each one cleans up before the next.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/PoolManager.h"
#include "game/data/DataManager.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/RewardTemplates.h"
#include "game/screens/BackKey.h"
#include "game/screens/FrameManager.h"
#include "game/screens/SpinFrame.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
// The wheel over the real reward overlay, with the back key of its scene.
class BackKeyTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        InputSystem::Install();
        EventDispatcher::Clear();
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->SetPlayerData(PlayerData::CreateNew());
        GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        Instantiate(ManagerTemplates::Collection());
        Instantiate(ManagerTemplates::Notice());
        GameObject* go = GameObject::Create<RectTransform>("FrameManager");
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        go->SetActive(false);
        frames = go->AddComponent<FrameManager>();
        frames->lstFrameCollectes.push_back(RewardTemplates::SpinFrame());
        go->SetActive(true);
        // The key is added after the frame manager is active and is pointed at it by hand.
        key = go->AddComponent<BackKey>();
        key->manager = frames;
        Frames(1);
    }
    void TearDown() override {
        EventDispatcher::Clear();
        InputSystem::Uninstall();
        GameFixture::TearDown();
    }
    // Sums every item the player owns, so a prize shows up as a gain whichever item the wheel
    // lands on.
    int Owned() {
        int total = 0;
        for (auto& s : data->PlayerData().Eventory) total += s.Amount();
        return total;
    }
    DataManager* data = nullptr;
    FrameManager* frames = nullptr;
    BackKey* key = nullptr;
};
}  // namespace

// The key does what a tap on the wheel's close button would do: it closes the wheel (and so offers the
// close button's interstitial) only while that button is shown and unlocked; a spin it cannot stop is
// never lost.
TEST_F(BackKeyTest, TheWheelClosesOnlyWhenItsCloseButtonCouldBeTapped) {
    struct Case {
        const char* moment;
        void (*before)(SpinFrame*);
        float after;  // seconds between the spin's start and the key
        bool closes;
    };
    // The lambdas must stay without captures, because the before field is a plain function
    // pointer.
    const Case cases[] = {
        {"at rest", [](SpinFrame*) {}, 0, true},
        {"a free spin turning", [](SpinFrame* f) { f->DoSpinFree(); }, 1, false},
        {"a paid spin turning", [](SpinFrame* f) { f->DoSpin(); }, 3.5f, false},
        {"the prize flying in", [](SpinFrame* f) { f->DoSpin(); }, SpinFrame::SPIN_TIME + 0.3f, true},
        {"close button hidden", [](SpinFrame* f) { f->btnHome->gameObject()->SetActive(false); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        Clock::Advance(std::chrono::seconds(1800));
        SpinFrame* f = frames->Push<SpinFrame>();
        ASSERT_NE(f, nullptr);
        Step(0.6f);
        int closeTaps = 0;
        const int token = f->btnHome->onClick.AddListener([&closeTaps] { ++closeTaps; });
        // Taken before the spin starts, so a prize credited at any point of it counts as a gain.
        const int owned = Owned();
        c.before(f);
        if (c.after > 0) Step(c.after);
        // Read before the key is pressed; afterwards it could no longer tell whether the key met a
        // turning wheel.
        const bool spinning = f->isWheel;
        key->Press();
        Step(0.6f);
        EXPECT_EQ(f->IsShown(), !c.closes);
        EXPECT_EQ(closeTaps, c.closes ? 1 : 0) << "the close button's handlers (its interstitial) ran";
        if (spinning) {
            EXPECT_TRUE(f->isWheel) << "the spin goes on";
            // Runs well past the end of the spin, as the prize may be credited only after the
            // wheel stops.
            Step(SpinFrame::SPIN_TIME + 4);
            EXPECT_GT(Owned(), owned) << "the spin pays its prize";
        }
        // The listener refers to closeTaps, which dies with this pass of the loop, so it must be
        // removed before a later tap could call it. The button is shown again for the same reason
        // of order: no case may depend on the one before.
        f->btnHome->onClick.RemoveListener(token);
        f->btnHome->gameObject()->SetActive(true);
        f->Hide(nullptr, true);
        Step(4);
    }
}
