/*
 * Checks how the SDK's knobs are read from their JSON file and how that file comes into being.
 * Parsing never fails as a whole: what is missing or unusable falls back to its default, and the
 * log names what was wrong. Loading adds the file handling, which writes a documented default file
 * where none exists and leaves one it cannot read untouched.
 */
#include <gtest/gtest.h>

#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "engine/log/Debug.h"
#include "sdk/SdkConfig.h"
#include "tests/sdk/SdkTest.h"

using sdk::SdkConfig;

namespace {
// Every knob of an object has a line in its "_doc", and nested sections carry their own.
void ExpectDocumented(const nlohmann::json& obj, const std::string& at) {
    // Being fatal, this ends the call for this section alone, and sections beside it are still
    // checked. An ASSERT also needs the function to return void.
    ASSERT_TRUE(obj.contains("_doc")) << at;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (it.key() == "_doc") continue;
        EXPECT_TRUE(obj["_doc"].contains(it.key())) << at << it.key();
        // The path grows on the way down, so a failure in a nested section reads like
        // "mediation.rewarded.countdown".
        if (it->is_object()) ExpectDocumented(*it, at + it.key() + ".");
    }
}
}  // namespace

TEST_F(SdkTest, MissingFileIsWrittenWithDefaultsAndDocs) {
    // Makes sure that Load() finds no file, whatever the fixture has put there.
    std::filesystem::remove(engine::DataFolder::File(SdkConfig::FILE_NAME));
    SdkConfig c = SdkConfig::Load();
    auto text = engine::FileUtil::ReadAll(engine::DataFolder::File(SdkConfig::FILE_NAME));
    ASSERT_TRUE(text);
    auto json = nlohmann::json::parse(*text);
    ExpectDocumented(json, "");
    EXPECT_EQ(json["network"], "wifi");
    EXPECT_TRUE(c.NetworkReachable());
    // What was written reads back as the defaults.
    SdkConfig again = SdkConfig::Parse(*text);
    EXPECT_EQ(again.mediation.rewarded.countdown, SdkConfig{}.mediation.rewarded.countdown);
    EXPECT_EQ(again.adNetwork.adapters.size(), SdkConfig{}.adNetwork.adapters.size());
}

TEST_F(SdkTest, KnobsAreReadAndBadValuesKeepDefaults) {
    engine::LogCapture log;
    // Several kinds of bad value at once, each costing only itself. A number out of range is
    // pulled to the nearest limit: 7 becomes 1.0 and -3 becomes 0. A value of the wrong type,
    // "long", keeps its default while its neighbour is still read, and a section that is no
    // object, "services", keeps all of its defaults.
    SdkConfig c = SdkConfig::Parse(R"({"network": "none", "seed": 9,
        "mediation": {"initSucceeds": false, "countryCode": "DE", "interstitial": {"loadFailureRate": 7,
                      "countdown": "long"}, "rewarded": {"rewardGranted": false}},
        "consent": {"formRequired": true, "latency": -3},
        "services": "broken"})");
    EXPECT_FALSE(c.NetworkReachable());
    EXPECT_EQ(c.seed, 9u);
    EXPECT_FALSE(c.mediation.initSucceeds);
    EXPECT_EQ(c.mediation.countryCode, "DE");
    EXPECT_EQ(c.mediation.interstitial.loadFailureRate, 1.0);  // clamped to a share
    EXPECT_EQ(c.mediation.interstitial.countdown, SdkConfig{}.mediation.interstitial.countdown);
    EXPECT_FALSE(c.mediation.rewarded.rewardGranted);
    EXPECT_TRUE(c.consent.formRequired);
    EXPECT_EQ(c.consent.latency, 0.0);
    EXPECT_EQ(c.services.dependencyStatus, "available");
    // The warning gives the full dotted path, as "countdown" alone would fit more than one
    // section.
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "mediation.interstitial.countdown"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "services"));
}

TEST_F(SdkTest, MalformedFileGivesDefaultsAndIsLeftAlone) {
    WriteDataFile(SdkConfig::FILE_NAME, "{not json");
    engine::LogCapture log;
    SdkConfig c = SdkConfig::Load();
    EXPECT_TRUE(c.NetworkReachable());
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "sdk.json"));
    // A file with a slip in it may hold someone's edits, so it must not be replaced by the
    // defaults.
    EXPECT_EQ(*engine::FileUtil::ReadAll(engine::DataFolder::File(SdkConfig::FILE_NAME)), "{not json");
    // Valid JSON, but not an object, so there are no knobs to read from it.
    EXPECT_EQ(SdkConfig::Parse("[1,2]").network, "wifi");
    EXPECT_EQ(SdkConfig::Parse(R"({"network": "satellite"})").network, "wifi");
}

TEST_F(SdkTest, DefaultsFileIsWrittenOnTheWorker) {
    std::filesystem::remove(engine::DataFolder::File(SdkConfig::FILE_NAME));
    engine::FileWriter::SetBackground(true);
    (void)SdkConfig::Load();
    // Load() returns with the write still queued, so reading the knobs does not wait for the disk.
    EXPECT_EQ(engine::FileWriter::pending(), 1u);
    // Going back to the foreground has to finish what is queued, since the file is looked for
    // straight afterwards.
    engine::FileWriter::SetBackground(false);
    EXPECT_TRUE(engine::FileUtil::Exists(engine::DataFolder::File(SdkConfig::FILE_NAME)));
}

TEST_F(SdkTest, AdStandInsModeIsReadAndAnUnknownOneKeepsTheDefault) {
    struct Case {
        const char* json;
        bool cardOnly;
        bool warned;
    };
    // The default depends on the platform, so it is worked out here and the table holds in the
    // browser as well as off it.
    const bool byDefault = std::string(SdkConfig::DEFAULT_AD_STAND_INS) == SdkConfig::AD_STAND_INS_CARD;
    // An unknown word and a value that is not a string both keep the default with a warning; a
    // missing key keeps it silently.
    for (const Case& c : {Case{R"({"adStandIns": "rewarded-card"})", true, false},
                          Case{R"({"adStandIns": "full"})", false, false}, Case{R"({})", byDefault, false},
                          Case{R"({"adStandIns": "none"})", byDefault, true},
                          Case{R"({"adStandIns": 3})", byDefault, true}}) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        EXPECT_EQ(SdkConfig::Parse(c.json).RewardedCardOnly(), c.cardOnly);
        EXPECT_EQ(log.Contains(engine::LogLevel::WARNING, "adStandIns"), c.warned);
    }
#ifndef __EMSCRIPTEN__
    EXPECT_FALSE(SdkConfig{}.RewardedCardOnly());  // off the browser, every advertisement shows
#endif
}
