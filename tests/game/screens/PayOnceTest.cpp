/*
 * Verifies that a button which pays out credits its reward once for each opening of its screen,
 * however often it is tapped. Each case names a screen, a button and the expected coins and gems.
 * The fixture builds the result and reward screens on a canvas, Open brings one up with its reward
 * data, and Press sends a tap through the input system at the button's centre. Inventory totals
 * are then compared with those taken after the first opening.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptSteps.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/PoolManager.h"
#include "game/data/DataManager.h"
#include "game/meta/CollectionController.h"
#include "game/scenes/FrameScriptCommands.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/ScreenScene.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/screens/FrameManager.h"
#include "game/screens/LoserFrame.h"
#include "game/screens/PopupRewardFrame.h"
#include "game/screens/VictoryFrame.h"
#include "game/ui/UIKit.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

// Within this namespace the name hides engine::Screen, which is why SetUp spells that one out in
// full.
enum class Screen { DEFEAT, FIRST_VICTORY, LATER_VICTORY, REWARD_POPUP };

struct PayCase {
    const char* name;
    Screen screen;
    const char* button;
    // The amounts already include any doubling by the button: the same popup gives 30 coins and 1
    // gem through "Claim", but 60 and 2 through "AdsClaim".
    int coins;  // credited by one claim
    int gems;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }

// The game's screens on a real canvas, pressed through the pointer path as a finger would.
class PayOnceTest : public testing_support::GameFixture, public testing::WithParamInterface<PayCase> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        // Pointer state is shared between tests, so it is reset before the input system is
        // installed and again in TearDown.
        InputSystem::ResetState();
        InputSystem::Install();
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->SetPlayerData(PlayerData::CreateNew());
        GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        Instantiate(ManagerTemplates::Collection());
        RectTransform* canvas = UIKit::ScreenCanvas("GameCanvas", 10);
        frames = ScreenScene::BuildFrames(canvas, nullptr,
                                          {ScreenTemplates::VictoryFrame(), ScreenTemplates::LoserFrame(),
                                           ScreenTemplates::PopupRewardFrame()});
    }
    void TearDown() override {
        InputSystem::ResetState();
        EventDispatcher::Clear();
        GameFixture::TearDown();
    }
    void Open(Screen s) {
        if (s == Screen::DEFEAT) frames->Push<LoserFrame>();
        if (s == Screen::FIRST_VICTORY || s == Screen::LATER_VICTORY) {
            // The argument tells the two wins apart: 0 for the first level and 1 for a later one.
            // It is recorded before the victory frame is pushed and given its reward.
            data->PlayerData().PassLevel(s == Screen::FIRST_VICTORY ? 0 : 1);
            frames->Push<VictoryFrame>()->OnShowReward(0, std::nullopt, CharStack(CharID::NONE, 4));
        }
        if (s == Screen::REWARD_POPUP) {
            // GetFrame creates the popup without showing it, so the rewards can be set before Push
            // displays them. They are set anew on each opening because a claim uses them up.
            PopupRewardFrame* popup = frames->GetFrame<PopupRewardFrame>();
            popup->SetRewards({ItemStack(ItemID::COIN, 30), ItemStack(ItemID::GEM, 1)});
            frames->Push<PopupRewardFrame>();
        }
    }
    // One finger tap on the named button, while the topmost frame offers it.
    bool Press(const std::string& name) {
        std::string why;
        Button* b = FrameScriptCommands::FindPressTarget(name, why);
        // No target means the button cannot be pressed at present. Returning false lets the caller
        // keep trying after a claim has closed the screen.
        if (!b) return false;
        Vec3 corners[4];
        static_cast<RectTransform*>(b->transform())->GetWorldCorners(corners);
        // The tap is a step that is polled once per frame until it reports completion, so press
        // and release pass through normal frame updates.
        ScriptStep tap =
            ScriptSteps::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        while (!tap()) Frames(1);
        return true;
    }
    int Count(ItemID id) const {
        for (auto& s : data->PlayerData().Eventory)
            if (s.ItemID() == id) return s.Amount();
        return 0;
    }
    DataManager* data = nullptr;
    FrameManager* frames = nullptr;
};

TEST_P(PayOnceTest, AButtonThatPaysOutPaysOncePerOpening) {
    const PayCase c = GetParam();
    Open(c.screen);
    Step(3.5f);  // the show motion (and a later win's continue button) are in place
    const int coins = Count(ItemID::COIN), gems = Count(ItemID::GEM);
    int pressed = 0;
    // Later taps may find the button gone, so only one success is required. What matters is that
    // the total stays at a single reward.
    for (int i = 0; i < 3; ++i) {
        pressed += Press(c.button) ? 1 : 0;
        Frames(3);
    }
    EXPECT_GE(pressed, 1);
    // Gives rewards still on their way time to be credited, so a late second payment would show in
    // the counts.
    Step(4);
    EXPECT_EQ(Count(ItemID::COIN) - coins, c.coins);
    EXPECT_EQ(Count(ItemID::GEM) - gems, c.gems);

    Open(c.screen);
    Step(3.5f);
    ASSERT_TRUE(Press(c.button)) << "a new opening pays again";
    Step(4);
    // The baseline is still the one from before the first claim, so two openings must add up to
    // exactly twice the reward, for example 100 coins for a bonus of 50.
    EXPECT_EQ(Count(ItemID::COIN) - coins, 2 * c.coins);
    EXPECT_EQ(Count(ItemID::GEM) - gems, 2 * c.gems);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PayOnceTest,
    testing::Values(PayCase{"DefeatRestart", Screen::DEFEAT, "Restart", 0, 2},
                    PayCase{"FirstVictoryFreeBonus", Screen::FIRST_VICTORY, "Bonus", 50, 8},
                    PayCase{"LaterVictoryContinue", Screen::LATER_VICTORY, "Next", 25, 4},
                    PayCase{"RewardPopupClaim", Screen::REWARD_POPUP, "Claim", 30, 1},
                    PayCase{"RewardPopupDoubleClaim", Screen::REWARD_POPUP, "AdsClaim", 60, 2}),
    [](const testing::TestParamInfo<PayCase>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
