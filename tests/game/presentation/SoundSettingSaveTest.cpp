/*
 * Checks how SettingSave turns into JSON text and back, and what becomes of text it cannot use.
 * Absent or unusable fields end at the defaults of true and 1.0, while volumes outside 0 to 1 move
 * to the nearer end. Clamping on reading is silent but rejection leaves a log line, so tests that
 * look at logging open a LogCapture before they call FromJson.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Debug.h"
#include "game/presentation/sound/SettingSave.h"

namespace {

TEST(SoundSettingSave, DefaultsWriteTheFiveFieldsInOrder) {
    EXPECT_EQ(
        SettingSave{}.ToJson(),
        R"({"MusicEnabled":true,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":1.0,"SoundVolume":1.0})");
}

TEST(SoundSettingSave, RoundTripKeepsEveryField) {
    SettingSave s;
    s.MusicEnabled = false;
    s.VibrateEnabled = false;
    // 0.25 and 0.5 are exact in binary and differ from each other and from the default 1.0, so
    // swapped or dropped volumes would show.
    s.MusicVolume = 0.25f;
    s.SoundVolume = 0.5f;
    const SettingSave back = SettingSave::FromJson(s.ToJson());
    EXPECT_FALSE(back.MusicEnabled);
    EXPECT_TRUE(back.SoundEnabled);
    EXPECT_FALSE(back.VibrateEnabled);
    EXPECT_FLOAT_EQ(back.MusicVolume, 0.25f);
    EXPECT_FLOAT_EQ(back.SoundVolume, 0.5f);
}

TEST(SoundSettingSave, MissingKeysKeepDefaultsAndVolumesAreClamped) {
    engine::LogCapture log;
    const SettingSave s =
        SettingSave::FromJson(R"({"SoundEnabled":false,"MusicVolume":1.5,"SoundVolume":-0.2})");
    EXPECT_TRUE(s.MusicEnabled);
    EXPECT_FALSE(s.SoundEnabled);
    EXPECT_TRUE(s.VibrateEnabled);
    EXPECT_FLOAT_EQ(s.MusicVolume, 1.0f);
    EXPECT_FLOAT_EQ(s.SoundVolume, 0.0f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SoundSettingSave, UnwritableVolumeIsClampedBeforeWriting) {
    SettingSave s;
    // The product would be 1e60, far above the float maximum of about 3.4e38, so it becomes
    // infinity.
    s.MusicVolume = 1e30f * 1e30f;  // infinity would be written as null
    s.SoundVolume = -3.0f;
    const SettingSave back = SettingSave::FromJson(s.ToJson());
    EXPECT_FLOAT_EQ(back.MusicVolume, 1.0f);
    EXPECT_FLOAT_EQ(back.SoundVolume, 0.0f);
}

struct MalformedCase {
    const char* text;
    // Text that must occur in the log: the general tag when the whole text is rejected, the field
    // name when a single value is.
    const char* logged;
};

class SoundSettingSaveMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(SoundSettingSaveMalformed, FallsBackToDefaultsWithALogLine) {
    engine::LogCapture log;
    const SettingSave s = SettingSave::FromJson(GetParam().text);
    EXPECT_TRUE(s.MusicEnabled);
    EXPECT_TRUE(s.SoundEnabled);
    EXPECT_TRUE(s.VibrateEnabled);
    EXPECT_FLOAT_EQ(s.MusicVolume, 1.0f);
    EXPECT_FLOAT_EQ(s.SoundVolume, 1.0f);
    EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().text;
}

// 3.5e38 lies just above the float maximum of about 3.403e38, and the last value is the largest
// double. Both parse as numbers, so they are rejected by range and not clamped to 1 as 1.5 is.
INSTANTIATE_TEST_SUITE_P(
    Texts, SoundSettingSaveMalformed,
    ::testing::Values(MalformedCase{"not json", "[SOUND]"},
                      MalformedCase{R"({"MusicEnabled":false,)", "[SOUND]"},
                      MalformedCase{"[true,true,true,1,1]", "[SOUND]"}, MalformedCase{"42", "[SOUND]"},
                      MalformedCase{R"({"MusicEnabled":"no","MusicVolume":"loud"})", "MusicEnabled"},
                      MalformedCase{R"({"SoundEnabled":1,"SoundVolume":null})", "SoundVolume"},
                      // Beyond float range: casting these would be undefined, so the default stays.
                      MalformedCase{R"({"MusicVolume":1e300})", "MusicVolume"},
                      MalformedCase{R"({"SoundVolume":-1e300})", "SoundVolume"},
                      MalformedCase{R"({"MusicVolume":3.5e38})", "MusicVolume"},
                      MalformedCase{R"({"SoundVolume":1.7976931348623157e308})", "SoundVolume"}));

}  // namespace
