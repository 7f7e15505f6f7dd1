/*
 * Checks the device layer, meaning links, vibration and network state, together with the start-up
 * of the ad network. The link rules are plain functions of their text and are tested without a
 * fixture; the rest goes through settings, knobs and the log, which the SDK fixture provides.
 * Several tests change a setting or knob and ask again at once, so those values must be read at
 * the call and not remembered.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "sdk/Device.h"
#include "sdk/MobileAds.h"
#include "sdk/Scheduler.h"
#include "tests/sdk/SdkTest.h"

using sdk::Device;
using sdk::MobileAds;

TEST(DeviceUrl, OnlyWebAndStoreLinksAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c :
         {Case{"https://example.org/privacy", true}, Case{"HTTP://example.org", true},
          Case{"market://details?id=com.parapet.castle", true}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"", false},
          Case{"https://a b", false}, Case{"https://a\nb", false}, Case{"intent://x", false},
          Case{"/usr/bin/xterm", false}}) {
        EXPECT_EQ(Device::IsAllowedUrl(c.url), c.allowed) << c.url;
    }
}

TEST(DeviceUrl, StoreLinksAreKnownForTheBrowserToReplace) {
    for (const char* url : {"market://details?id=com.parapet.castle", "MARKET://details?id=x",
                            "https://play.google.com/store/apps/details?id=com.parapet.castle"})
        EXPECT_TRUE(Device::IsStoreUrl(url)) << url;
    // The host has to match as a whole: "play.google.com.evil" merely begins like the store's.
    // "market:" lacks the slashes that make it a link.
    for (const char* url : {"https://parapet.example/", "https://play.google.com.evil/store/", "", "market:"})
        EXPECT_FALSE(Device::IsStoreUrl(url)) << url;
}

TEST_F(SdkTest, WebStoreLinkIsTheSettingWhenItIsAWebLink) {
    struct Case {
        const char* setting;
        const char* expected;  // outside the browser an unusable setting gives no link
        // An empty setting counts as not set and passes without a word; one that is filled in but
        // unusable is worth a warning.
        bool warned;
    };
    for (const Case& c : {Case{"https://parapet.example/play", "https://parapet.example/play", false},
                          Case{"market://details?id=x", "", true}, Case{"javascript:alert(1)", "", true},
                          Case{"", "", false}}) {
        SCOPED_TRACE(c.setting);
        engine::PlayerPrefs::SetString(Device::WEB_STORE_URL_SETTING, c.setting);
        engine::LogCapture log;
        EXPECT_EQ(Device::WebStoreUrl(), c.expected);
        EXPECT_EQ(log.Contains(engine::LogLevel::WARNING, "store_web_url"), c.warned);
    }
}

TEST_F(SdkTest, HeadlessDeviceLogsInsteadOfActing) {
    engine::LogCapture log;
    // True means that the link was accepted, not that something opened: without a display the call
    // is just logged. A refused link gives false and a warning.
    EXPECT_TRUE(Device::OpenURL("https://example.org"));
    EXPECT_FALSE(Device::OpenURL("file:///etc/passwd"));
    Device::Vibrate();
    EXPECT_TRUE(log.Contains("[Device] OpenURL https://example.org"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "refused"));
    EXPECT_TRUE(log.Contains("[Device] Vibrate"));
}

TEST_F(SdkTest, ReachabilityFollowsTheNetworkKnob) {
    // Before the knob is touched the device reports a local network; the later changes take effect
    // with the next call.
    EXPECT_EQ(Device::internetReachability(), Device::NetworkReachability::REACHABLE_VIA_LOCAL_AREA_NETWORK);
    Knobs().network = "carrier";
    EXPECT_EQ(Device::internetReachability(),
              Device::NetworkReachability::REACHABLE_VIA_CARRIER_DATA_NETWORK);
    Knobs().network = "none";
    EXPECT_EQ(Device::internetReachability(), Device::NetworkReachability::NOT_REACHABLE);
}

TEST_F(SdkTest, AdNetworkStartUpReportsAdaptersWhereItRaisesEvents) {
    Knobs().adNetwork.adapters = {{"a", true, "Ready", 10}, {"b", false, "Timeout", 3000}};
    for (bool onMain : {false, true}) {
        SCOPED_TRACE(onMain);
        // Without the reset the second round would meet an ad network that is already initialized.
        MobileAds::ResetState();
        MobileAds::SetRaiseAdEventsOnMainThread(onMain);
        bool worker = !onMain;
        MobileAds::InitializationStatus status;
        MobileAds::Initialize([&](const MobileAds::InitializationStatus& s) {
            status = s;
            worker = sdk::Scheduler::IsWorkerThread();
        });
        // The callback arrives within this one second although adapter "b" states a latency of
        // 3000: that figure is passed on as data and not waited for.
        Tick(1);
        EXPECT_TRUE(MobileAds::IsInitialized());
        EXPECT_EQ(worker, !onMain);
        // Only the callback fills the map, so finding two entries also proves that it ran.
        ASSERT_EQ(status.adapterStatusMap.size(), 2u);
        EXPECT_EQ(status.adapterStatusMap["a"].InitializationState, MobileAds::AdapterState::READY);
        EXPECT_EQ(status.adapterStatusMap["b"].InitializationState, MobileAds::AdapterState::NOT_READY);
        EXPECT_EQ(status.adapterStatusMap["b"].Latency, 3000);
    }
}
