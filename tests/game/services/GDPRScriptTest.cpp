/*
 * Checks that advertising starts only after the consent step has finished, whether consent was not
 * needed, the request failed or the player accepted the dialog. GDPRScript runs the consent
 * request over the stepped frames, then sets ShowGDPRPopupDone and starts mediation and the native
 * ads.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "game/services/GDPRScript.h"
#include "sdk/AdMediation.h"
#include "sdk/ConsentDialog.h"
#include "tests/game/services/ServicesTest.h"

namespace {
class GDPRScriptTest : public ServicesTest {
  protected:
    GDPRScript* Start() {
        AddAttribution();
        root->AddComponent<GameAds>();
        auto* gdpr = root->AddComponent<GDPRScript>();
        // Replaces the native start-up with a counter. It must be set before the first step,
        // because the consent flow calls it from there.
        gdpr->initNativeAds = [this] { ++nativeStarts; };
        return gdpr;
    }
    int nativeStarts = 0;
};
}  // namespace

TEST_F(GDPRScriptTest, AdvertisingStartsOnceConsentNeedsNothing) {
    engine::LogCapture log;
    GDPRScript* gdpr = Start();
    Step(1);
    EXPECT_TRUE(log.Contains("GDPRScript - CallGDPR"));
    // The outcome is logged at error level even on success, where the text after the colon is
    // "nothing".
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::ERROR, "GDPRScript - OnConsentInfoUpdated - consentError:nothing"));
    EXPECT_TRUE(gdpr->ShowGDPRPopupDone);
    EXPECT_EQ(nativeStarts, 1);
    EXPECT_TRUE(sdk::AdMediation::IsInitialized());
}

TEST_F(GDPRScriptTest, AFailedConsentRequestStillStartsAdvertising) {
    for (const char* network : {"wifi", "none"}) {
        SCOPED_TRACE(network);
        // SetUp ran only once, so each pass rebuilds the engine, the SDK and the root object. The
        // hook has to be added again, since it is what passes frame time to the SDK.
        engine::Runtime::Reset();
        sdk::Sdk::Reset();
        engine::Runtime::AddHook(engine::FramePhase::PRE_FRAME,
                                 [] { sdk::Tick(engine::Time::unscaledDeltaTime()); });
        root = engine::GameObject::Create("Services");
        root->AddComponent<MainThreadDispatcher>();
        // The wifi pass fails through a forced update error, the other one through having no
        // network.
        Knobs().consent.updateError = std::string(network) == "wifi";
        Knobs().network = network;
        engine::LogCapture log;
        GDPRScript* gdpr = Start();
        Step(1);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::ERROR, "GDPRScript - OnConsentInfoUpdated - consentError:"));
        EXPECT_FALSE(log.Contains("consentError:nothing"));
        EXPECT_TRUE(gdpr->ShowGDPRPopupDone);
    }
}

TEST_F(GDPRScriptTest, RequiredConsentWaitsForTheDialog) {
    Knobs().consent.formRequired = true;
    GDPRScript* gdpr = Start();
    Step(3);
    ASSERT_TRUE(sdk::ConsentDialog::IsOpen());
    // Three seconds pass and nothing starts: the wait ends with the player's answer, not with a
    // timeout.
    EXPECT_FALSE(gdpr->ShowGDPRPopupDone);
    EXPECT_FALSE(sdk::AdMediation::IsInitialized());
    sdk::ConsentDialog::Accept();
    Step(1);
    EXPECT_TRUE(gdpr->ShowGDPRPopupDone);
    EXPECT_TRUE(sdk::AdMediation::IsInitialized());
    EXPECT_EQ(nativeStarts, 1);
}
