#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/play/actors/PlayHooks.h"
#include "game/scenes/SettingTemplates.h"
#include "game/screens/FrameManager.h"
#include "game/screens/RateFrame.h"
#include "game/screens/RateFrameFake.h"
#include "sdk/Sdk.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
class RateScreensTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Resources::Clear();
        sdk::Sdk::Init({7, false, true});
        sdk::Sdk::Reset();
        PlayHooks::Reset();
        // Returning true reports the interstitial as shown, and the recorded placement name lets a
        // test check both which one was asked for and how often.
        PlayHooks::Get().showInterstitial = [this](const std::string& p) {
            interstitials.push_back(p);
            return true;
        };
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->SetPlayerData(PlayerData::CreateNew());
        GameObject* go = GameObject::Create<RectTransform>("FrameManager");
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        // The object stays inactive until both templates are in the list, so the manager first
        // becomes active with its screens already registered.
        go->SetActive(false);
        frames = go->AddComponent<FrameManager>();
        frames->lstFrameCollectes.push_back(SettingTemplates::RateFrame());
        frames->lstFrameCollectes.push_back(SettingTemplates::RateFrameFake());
        go->SetActive(true);
    }
    // The interstitial hook captures this fixture, so it has to be dropped here, before the
    // fixture is destroyed.
    void TearDown() override {
        sdk::Sdk::Reset();
        PlayHooks::Reset();
        EventDispatcher::Clear();
        GameFixture::TearDown();
        Resources::Clear();
    }
    // Frames with the stand-ins' clock running, as on the device.
    void Run(float seconds) {
        // The SDK ticks before the frame, so the frame sees whatever the tick completed. Run(1)
        // makes about sixty passes; float rounding in the sum can add one.
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            sdk::Tick(1.0f / 60);
            Frames(1);
        }
    }
    // Gives one flag per star in list order, so comparing with a five-element vector also checks
    // the number of stars.
    std::vector<bool> Lit(RateFrame* f) {
        std::vector<bool> out;
        for (auto& s : f->lstStar) out.push_back(s->imgOn->activeSelf());
        return out;
    }
    std::vector<bool> Lit(RateFrameFake* f) {
        std::vector<bool> out;
        for (auto& s : f->lstStar) out.push_back(s->obj_Active->activeSelf());
        return out;
    }
    DataManager* data = nullptr;
    FrameManager* frames = nullptr;
    std::vector<std::string> interstitials;
};
}  // namespace

TEST_F(RateScreensTest, FourStarsAskToConfirmAndLeadToTheFeedbackForm) {
    RateFrame* f = frames->Push<RateFrame>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Lit(f), std::vector<bool>(5, false));
    EXPECT_FALSE(f->areaRate->activeSelf());
    EXPECT_FALSE(f->btn_BackGround->interactable());
    // Indices start at zero, so this taps the fourth star, and the lit row must fill from the
    // first star up to it.
    f->btnStar[3]->onClick.Invoke();
    EXPECT_EQ(Lit(f), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(f->areaRate->activeSelf());
    EXPECT_TRUE(f->btn_BackGround->interactable());
    EXPECT_FALSE(f->ReviewRunning());
    f->btnRate->onClick.Invoke();
    Run(1);
    EXPECT_EQ(frames->OpenFrameNames(), std::vector<std::string>{"RateFrameFake"});
}

TEST_F(RateScreensTest, FiveStarsGoToTheReviewAndAFailingReviewOpensTheStorePage) {
    // A failure at either stage, request or launch, must end at the store page; the first case has
    // no failure and must not open it.
    struct Case {
        bool requestError, launchError, storeOpened;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.requestError << c.launchError);
        sdk::Sdk::MutableConfig().review.requestError = c.requestError;
        sdk::Sdk::MutableConfig().review.launchError = c.launchError;
        RateFrame* f = frames->Push<RateFrame>();
        // A new capture for each pass keeps one case's log lines out of the next case's counts.
        LogCapture log;
        f->btnStar[4]->onClick.Invoke();
        EXPECT_FALSE(f->areaRate->activeSelf()) << "no confirm for five stars";
        EXPECT_TRUE(f->ReviewRunning());
        // Tapped again while the review is running; the count of one shown flow below proves that
        // this tap starts nothing.
        f->btnStar[4]->onClick.Invoke();
        Run(3);
        EXPECT_FALSE(f->IsShown());
        EXPECT_EQ(log.Contains("[Device] OpenURL https://play.google.com/store/apps/details?id="),
                  c.storeOpened);
        EXPECT_EQ(log.Count("[Review] review flow shown"), c.storeOpened ? 0 : 1) << "one review at a time";
        EXPECT_FALSE(data->PlayerData().RateApp) << "the prompt never marks the player as rated";
    }
}

TEST_F(RateScreensTest, FeedbackStarsLightUpToTheTappedOneAndTheCommentAreaFollowsTheMotion) {
    RateFrameFake* f = frames->Push<RateFrameFake>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->obj_txt_areacmt->activeSelf());
    EXPECT_TRUE(f->displayCouple->CheckActiveByIndex(0));
    f->lstStar[1]->btn_Star->onClick.Invoke();
    EXPECT_EQ(Lit(f), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_FALSE(f->txt_InfoGame->gameObject()->activeSelf());
    EXPECT_TRUE(f->displayCouple->CheckActiveByIndex(1));
    EXPECT_FALSE(f->displayCouple->CheckActiveByIndex(0));
    // Checked in mid-motion at 0.25 s, then at 0.65 s in all, when the stars must rest exactly at
    // the place of the hidden info text.
    Run(0.25f);
    EXPECT_FALSE(f->obj_txt_areacmt->activeSelf()) << "only once the stars arrive";
    Run(0.4f);
    EXPECT_EQ(f->obj_lstStar->anchoredPosition(), f->txt_InfoGame->anchoredPosition());
    EXPECT_TRUE(f->obj_txt_areacmt->activeSelf());
}

TEST_F(RateScreensTest, NotNowLeavesThePlayerUnratedAndSubmitMarksThemOnce) {
    RateFrameFake* f = frames->Push<RateFrameFake>();
    f->btn_NotNow->onClick.Invoke();
    Run(1);
    EXPECT_FALSE(f->IsShown());
    EXPECT_FALSE(data->PlayerData().RateApp);
    EXPECT_EQ(interstitials, std::vector<std::string>{"game_win"});

    // Cleared so that the last check counts only the second closing.
    interstitials.clear();
    f = frames->Push<RateFrameFake>();
    f->lstStar[1]->btn_Star->onClick.Invoke();
    f->btn_Submit->onClick.Invoke();
    // The player is marked at the submit press, before the thanks button is touched. The form then
    // stays open until that button is pressed.
    EXPECT_TRUE(data->PlayerData().RateApp);
    EXPECT_TRUE(f->btn_Thanks->gameObject()->activeSelf());
    Run(0.5f);
    EXPECT_TRUE(f->IsShown());
    f->btn_Thanks->onClick.Invoke();
    Run(1.5f);
    EXPECT_FALSE(f->IsShown());
    EXPECT_EQ(interstitials, std::vector<std::string>{"game_win"}) << "one advertisement for one closing";
}
