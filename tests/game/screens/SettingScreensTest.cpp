/*
 * Tests the settings screen against the sound manager, the stored preferences and the SDK's
 * consent module. Each test opens the screen through one shared frame manager, taps switches
 * through their click handlers and reads the effect from the module behind them. Hiding and
 * reopening the frame within a test shows whether it takes its state afresh from those modules.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/scenes/SettingTemplates.h"
#include "game/screens/FrameManager.h"
#include "game/screens/SettingFrame.h"
#include "sdk/ConsentInformation.h"
#include "sdk/Sdk.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
class SettingScreensTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Resources::Clear();
        sdk::Sdk::Init({7, false, true});
        sdk::Sdk::Reset();
        sound = SoundManager::Create(nullptr, nullptr);
    }
    void TearDown() override {
        sdk::Sdk::Reset();
        EventDispatcher::Clear();
        GameFixture::TearDown();
        Resources::Clear();
    }
    // Builds the manager on the first call and reuses it afterwards, so a second call in the same
    // test reopens the screen instead of starting from a new manager. Two frames run before the
    // screen is returned.
    SettingFrame* Open() {
        if (!frames) {
            GameObject* go = GameObject::Create<RectTransform>("FrameManager");
            static_cast<RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
            go->SetActive(false);
            frames = go->AddComponent<FrameManager>();
            frames->lstFrameCollectes.push_back(SettingTemplates::SettingFrame());
            go->SetActive(true);
        }
        SettingFrame* f = frames->Push<SettingFrame>();
        Frames(2);
        return f;
    }
    // The consent module's answer to an update, with privacy options required or not.
    void Consent(bool privacyRequired) {
        // The setting has to be in place before the update asks for it. The 120 ticks then give
        // the request two simulated seconds to complete.
        sdk::Sdk::MutableConfig().consent.privacyOptionsRequired = privacyRequired;
        sdk::ConsentInformation::Update({}, nullptr);
        for (int i = 0; i < 120; ++i) sdk::Tick(1.0f / 60);
    }
    static void Tap(Display2Obj* d) { d->btn_OnSelect->onClick.Invoke(); }
    SoundManager* sound = nullptr;
    FrameManager* frames = nullptr;
};
}  // namespace

TEST_F(SettingScreensTest, SwitchesSetTheSoundManagerAndAreStoredAtOnce) {
    SettingFrame* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->btnMusic->IsOn);
    Tap(f->btnMusic.Get());
    Tap(f->btnVibration.Get());
    EXPECT_FALSE(sound->MusicEnabled());
    EXPECT_FALSE(sound->VibrateEnabled());
    EXPECT_TRUE(sound->SoundEnabled());
    // Read while the screen is still open, which proves that the tap itself saves the setting and
    // closing is not needed.
    const std::string stored = PlayerPrefs::GetString(SoundManager::SETTING_SAVE, "");
    EXPECT_NE(stored.find("\"MusicEnabled\":false"), std::string::npos) << stored;

    // Reopened after music went off, the switch shows off.
    f->Hide(nullptr, true);
    f = Open();
    EXPECT_FALSE(f->btnMusic->IsOn);
    EXPECT_FALSE(f->btnMusic->objOn->activeSelf());
    EXPECT_TRUE(f->btnMusic->objOff->activeSelf());
    EXPECT_TRUE(f->btnSound->IsOn);
    // A tap after reopening must turn music back on, so the switch acts on the state it shows.
    Tap(f->btnMusic.Get());
    EXPECT_TRUE(sound->MusicEnabled());
}

TEST_F(SettingScreensTest, PrivacyButtonShowsExactlyWhenTheConsentModuleRequiresIt) {
    // Both answers run in one test against the same frame manager, so the button has to be decided
    // again at each opening. Hiding the frame at the end of a pass lets the next Open push it
    // anew.
    for (bool required : {false, true}) {
        SCOPED_TRACE(required);
        Consent(required);
        SettingFrame* f = Open();
        EXPECT_EQ(f->btn_privacyButton->gameObject()->activeSelf(), required);
        f->Hide(nullptr, true);
    }
}
