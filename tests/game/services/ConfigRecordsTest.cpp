/*
 * Pins how the advertisement and rating settings are read from JSON and written back. Reading
 * never rejects a whole object for one bad field: that field keeps its default and the others are
 * still applied. ConfigAds also reports through its valid argument whether the text was an object
 * at all.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "game/services/ConfigAds.h"
#include "game/services/ConfigRate.h"

TEST(ConfigAds, DefaultsRoundTripInFieldOrder) {
    ConfigAds c;
    EXPECT_EQ(c.ToJson(),
              R"({"TurnAdsTutorial":true,"TurnAdsStartGame":true,"TurnAdsEndGame":true,"TurnAdsAOA":true,)"
              R"("TimeCapping":25.0,"TimeClearRoom":30.0,"TurnAdsInGame":true,"TurnNativeInGame":true,)"
              R"("TurnOnInter":true,"TurnOnReward":true,"TurnOnBanner":true,"TurnOnNative":true})");
    bool valid = false;
    ConfigAds back = ConfigAds::FromJson(c.ToJson(), valid);
    EXPECT_TRUE(valid);
    EXPECT_EQ(back.ToJson(), c.ToJson());
}

TEST(ConfigAds, MissingKeysAreFilledAndBadValuesKeepTheirDefaults) {
    engine::LogCapture log;
    bool valid = false;
    ConfigAds c = ConfigAds::FromJson(R"({"TurnOnReward": false, "TimeCapping": "60", "TurnOnInter": 0,
                                          "TimeClearRoom": 12.5, "Unknown": 1})",
                                      valid);
    EXPECT_TRUE(valid);
    EXPECT_FALSE(c.TurnOnReward);
    // A number in quotes is not converted, so the default of 25 stays, and 0 is likewise not taken
    // as false for TurnOnInter.
    EXPECT_EQ(c.TimeCapping, 25);
    EXPECT_TRUE(c.TurnOnInter);
    EXPECT_EQ(c.TimeClearRoom, 12.5f);
    EXPECT_TRUE(c.TurnAdsTutorial);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "config_ads.TimeCapping"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "config_ads.TurnOnInter"));
    // Only the two values of the wrong type are reported; absent keys and the unknown key pass
    // silently.
    EXPECT_EQ(log.Count("config_ads."), 2);
}

TEST(ConfigAds, TextThatIsNotAnObjectGivesDefaults) {
    for (const char* text : {"", "null", "[]", "25", "{\"TimeCapping\": 1", "\"{}\""}) {
        engine::LogCapture log;
        // Starts as true so that the check proves FromJson clears it.
        bool valid = true;
        ConfigAds c = ConfigAds::FromJson(text, valid);
        EXPECT_FALSE(valid) << text;
        EXPECT_EQ(c.ToJson(), ConfigAds{}.ToJson()) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "config_ads")) << text;
    }
}

TEST(ConfigRate, ValuesAreCheckedForTypeAndRange) {
    struct Case {
        const char* text;
        int levelStart;
        int loop;
    };
    // LoopRate must be a whole number of at least 1, so 0, -2 and 2.5 fall back to 5. The values
    // 1e12 and 99999999999 do not fit a 32-bit int and fall back instead of wrapping.
    for (const Case& c :
         {Case{R"({"LevelStartRate": 3, "LoopRate": 7})", 3, 7}, Case{R"({})", 1, 5},
          Case{R"({"LoopRate": 0})", 1, 5}, Case{R"({"LoopRate": -2})", 1, 5},
          Case{R"({"LoopRate": 2.5})", 1, 5}, Case{R"({"LoopRate": 1e12})", 1, 5},
          Case{R"({"LevelStartRate": 99999999999})", 1, 5}, Case{R"({"LevelStartRate": true})", 1, 5}}) {
        SCOPED_TRACE(c.text);
        ConfigRate r = ConfigRate::FromJson(c.text);
        EXPECT_EQ(r.LevelStartRate, c.levelStart);
        EXPECT_EQ(r.LoopRate, c.loop);
    }
    EXPECT_EQ(ConfigRate{}.ToJson(), R"({"LevelStartRate":1,"LoopRate":5})");
}
