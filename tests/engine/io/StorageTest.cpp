/*
 * Checks that settings and files survive saving, reloading, corruption and a writer killed midway.
 * Settings go through PlayerPrefs into one file, and Reload drops the values in memory so that
 * later reads show what reached the disk. Atomic replacement is tried with real child processes,
 * number ranges with a parameterized suite, and background saving by watching the count of pending
 * writes. FileWriter's background mode is static, so the case that turns it on also turns it off.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/loop/Runtime.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

class StorageTest : public testing_support::EngineFixture {};

TEST_F(StorageTest, PlayerPrefsRoundTripThroughTheFile) {
    PlayerPrefs::SetInt("timestartgame", 3);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("SETTING", "{\"a\":1}");
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("timestartgame"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("SETTING"), "{\"a\":1}");
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteKey("volume");
    // DeleteKey shows at once in memory; no Save or Reload is needed between the two calls.
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("SETTING", 5), 5) << "a value of another type reads as the default";
}

TEST_F(StorageTest, CorruptSettingsFileIsKeptAsideAndStartsEmpty) {
    { std::ofstream(DataFolder::File(PlayerPrefs::FILE_NAME)) << "{not json"; }
    LogCapture log;
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("x", 1), 1);
    EXPECT_TRUE(log.Contains("[PREFS]"));
    EXPECT_TRUE(FileUtil::Exists(DataFolder::File(std::string(PlayerPrefs::FILE_NAME) + ".bad")));
}

TEST_F(StorageTest, TornWriteNeverReplacesThePreviousFile) {
    auto path = DataFolder::File("record.json");
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "old"));
    // 4 << 20 is 4194304 bytes, large enough that a kill has a fair chance of landing in the
    // middle of a write.
    const std::string big(4 << 20, 'n');
    for (int i = 0; i < 20; ++i) {
        pid_t child = fork();
        // The child loops until it is killed and never returns into the test framework, so only
        // the parent reports results.
        if (child == 0) {
            for (;;) FileUtil::WriteAtomic(path, i % 2 ? big : std::string("old"));
        }
        // The wait grows from 2 ms in round 0 to 11.5 ms in round 19, so the kill lands at
        // different points of the write.
        usleep(static_cast<useconds_t>(2000 + i * 500));
        kill(child, SIGKILL);
        // Waiting for the child makes sure that it is gone before the file is read, and leaves no
        // zombie behind.
        waitpid(child, nullptr, 0);
        auto text = FileUtil::ReadAll(path);
        ASSERT_TRUE(text.has_value());
        // Even rounds write "old" and odd rounds the large text. An odd round may be killed before
        // its first replacement, and the file may still hold what an earlier round left, so either
        // text is right but no mixture or part of one.
        EXPECT_TRUE(*text == "old" || *text == big) << "torn file of size " << text->size();
    }
}

// A number in settings.json that no float holds reads as the default with a log line naming the key.
struct FloatCase {
    // Pasted into the JSON as it stands. Quotes inside it therefore make the value a string, as in
    // the last case of the suite.
    const char* number;
    float expected;
    bool logged;
};

class PrefsFloatRange : public testing_support::EngineFixture,
                        public ::testing::WithParamInterface<FloatCase> {};

TEST_P(PrefsFloatRange, OutOfRangeReadsAsTheDefault) {
    {
        std::ofstream(DataFolder::File(PlayerPrefs::FILE_NAME))
            << "{\"LoadingMinSeconds\": " << GetParam().number << "}";
    }
    PlayerPrefs::Reload();
    // Capturing starts after Reload, because the warning is expected from the read of the key and
    // not from loading the file.
    LogCapture log;
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("LoadingMinSeconds", 7.0f), GetParam().expected)
        << GetParam().number;
    EXPECT_EQ(log.Contains(LogLevel::WARNING, "\"LoadingMinSeconds\""), GetParam().logged)
        << GetParam().number;
}

// The largest float is about 3.4028e38, so 3.5e38 falls back to 7 with a warning while -3.4e38 is
// kept. Large integers only lose precision, and 1e-300 quietly becomes 0. A string also gives the
// default, but without the warning, since its type is wrong and not its range.
INSTANTIATE_TEST_SUITE_P(Numbers, PrefsFloatRange,
                         ::testing::Values(FloatCase{"1e300", 7.0f, true}, FloatCase{"-1e300", 7.0f, true},
                                           FloatCase{"3.5e38", 7.0f, true},
                                           FloatCase{"1.7976931348623157e308", 7.0f, true},
                                           FloatCase{"-3.4e38", -3.4e38f, false},
                                           FloatCase{"18446744073709551615", 1.8446744e19f, false},
                                           FloatCase{"-9223372036854775808", -9.223372e18f, false},
                                           FloatCase{"1e-300", 0.0f, false}, FloatCase{"2.5", 2.5f, false},
                                           FloatCase{"\"1e300\"", 7.0f, false}));

TEST_F(StorageTest, SettingsAreWrittenOnTheWorkerAndAPauseWaitsForThem) {
    FileWriter::SetBackground(true);
    PlayerPrefs::SetInt("Music", 0);
    PlayerPrefs::Save();
    // Asked of the worker, not written in the frame; the pause (as quit and focus loss) waits for it.
    EXPECT_EQ(FileWriter::pending(), 1u);
    Runtime::BroadcastApplicationPause(true);
    EXPECT_EQ(FileWriter::pending(), 0u);
    EXPECT_NE(FileUtil::ReadAll(DataFolder::File(PlayerPrefs::FILE_NAME)).value_or("").find("\"Music\": 0"),
              std::string::npos);
    // Puts the static switch back so that later tests write directly again.
    FileWriter::SetBackground(false);
}
