#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/loop/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/data/DataManager.h"
#include "game/services/GameAds.h"
#include "game/services/GameAttribution.h"
#include "game/services/GameServices.h"
#include "game/services/MainThreadDispatcher.h"
#include "sdk/Sdk.h"
#include "tests/support/GameFixture.h"

// The services managers on one object, the stand-ins ticked by the frame loop, short latencies.
class ServicesTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        MainThreadDispatcher::Clear();
        sdk::Sdk::Init({7, false, true});
        sdk::Sdk::Reset();
        auto& k = sdk::Sdk::MutableConfig();
        k.mediation.initLatency = 0.1;
        k.mediation.interstitial.loadLatency = 0.5;
        k.mediation.rewarded.loadLatency = 0.5;
        k.mediation.interstitial.countdown = 5;
        k.mediation.rewarded.countdown = 10;
        // Unscaled time is used so that a changed time scale does not stretch the latencies and
        // countdowns set above.
        engine::Runtime::AddHook(engine::FramePhase::PRE_FRAME,
                                 [] { sdk::Tick(engine::Time::unscaledDeltaTime()); });
        root = engine::GameObject::Create("Services");
        dispatcher = root->AddComponent<MainThreadDispatcher>();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        MainThreadDispatcher::Clear();
        sdk::Sdk::Reset();
        GameFixture::TearDown();
    }
    sdk::SdkConfig& Knobs() { return sdk::Sdk::MutableConfig(); }

    GameServices* AddServices() { return root->AddComponent<GameServices>(); }
    GameAttribution* AddAttribution() { return root->AddComponent<GameAttribution>(); }
    // The player record without the catalogues: the manager never starts.
    PlayerData& AddPlayer(int level) {
        // Disabling the component in the same call, before a frame runs, is what keeps it from
        // starting; the record is then put in by hand.
        auto* data = root->AddComponent<DataManager>();
        data->SetEnabled(false);
        data->SetPlayerData(PlayerData::CreateNew());
        data->PlayerData().Level = level;
        return data->PlayerData();
    }
    // Attribution and ads started, both slots loaded.
    GameAds* StartAds() {
        // A test may add its own attribution first; it is then kept and no second one is made.
        if (!GameAttribution::HasInstance()) AddAttribution();
        auto* ads = root->AddComponent<GameAds>();
        ads->Init();
        // Start-up takes 0.1 s and a load 0.5 s, together 0.6 s, so one second is enough. A test
        // that raises these latencies has to step further itself.
        Step(1);
        return ads;
    }
    void WriteDataFile(const char* name, const std::string& text) {
        engine::FileUtil::WriteAtomic(engine::DataFolder::File(name), text);
    }
    std::vector<nlohmann::ordered_json> JsonLines(const char* name) {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(engine::DataFolder::File(name));
        // One JSON value per line. A missing file gives an empty list, while a blank or broken
        // line makes parse throw and so fails the test.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    std::vector<nlohmann::ordered_json> EventsNamed(const char* file, const std::string& name) {
        std::vector<nlohmann::ordered_json> out;
        for (auto& line : JsonLines(file)) {
            // The default "" makes an object without an "event" key a mismatch instead of an
            // exception.
            if (line.value("event", "") == name) out.push_back(line);
        }
        return out;
    }

    engine::GameObject* root = nullptr;
    MainThreadDispatcher* dispatcher = nullptr;
};
