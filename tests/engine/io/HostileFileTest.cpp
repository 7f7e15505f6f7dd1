/*
 * Checks how file reading, JSON parsing and the settings store behave when what lies on disk is of
 * the wrong kind, too large, nested too deep or out of range. Each case puts its input into the
 * fixture's dataDir, calls the engine and then looks at the return value, the error text and what
 * remains on disk. The settings cases share static state in PlayerPrefs, so they call Reload after
 * changing the file underneath it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/io/JsonText.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

// Outside files that are not what they claim to be are refused at once, never followed.
class HostileFileTest : public testing_support::EngineFixture {
  protected:
    // Creates an input of the given kind and returns its path. A kind that matches no branch, such
    // as "missing", creates nothing, so the path points at no file.
    fs::path Make(const std::string& kind) {
        const fs::path path = dataDir / ("input-" + kind);
        if (kind == "fifo") ::mkfifo(path.c_str(), 0600);
        if (kind == "folder") fs::create_directories(path);
        if (kind == "device") fs::create_symlink("/dev/zero", path);
        // 2048 spaces are twice the cap of 1024 that the reading test passes.
        if (kind == "large") std::ofstream(path) << std::string(2048, ' ');
        if (kind == "good") std::ofstream(path) << "{}";
        return path;
    }
};

TEST_F(HostileFileTest, OnlyRegularFilesWithinTheCapAreRead) {
    const struct {
        const char* kind;
        const char* why;
    } cases[] = {{"fifo", "not a regular file"},
                 {"folder", "not a regular file"},
                 {"device", "not a regular file"},
                 {"large", "larger than 1024 bytes"},
                 {"missing", "No such file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::string error;
        // The FIFO has no writer, so a plain blocking open for reading would hang here, and
        // /dev/zero would never reach an end. The refusal has to come from the file's type.
        EXPECT_FALSE(FileUtil::ReadAll(Make(c.kind), 1024, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    EXPECT_EQ(FileUtil::ReadAll(Make("good"), 1024).value_or(""), "{}");
}

TEST_F(HostileFileTest, JsonDeeperThanTheLimitIsRefusedBeforeParsing) {
    const int limit = JsonText::MAX_DEPTH;
    // Exactly limit brackets deep, the deepest text that must still parse. Wrapping it in one more
    // pair below gives limit + 1.
    const std::string ok =
        std::string(static_cast<size_t>(limit), '[') + std::string(static_cast<size_t>(limit), ']');
    EXPECT_FALSE(JsonText::Parse(ok).is_discarded());
    std::string error;
    EXPECT_TRUE(JsonText::Parse("[" + ok + "]", &error).is_discarded());
    EXPECT_NE(error.find("nested deeper"), std::string::npos);
    // A million unclosed braces are both too deep and malformed. The call has to return an error
    // rather than recurse once per brace.
    EXPECT_TRUE(JsonText::Parse(std::string(1000000, '{'), &error).is_discarded());
    // Brackets inside texts do not count.
    EXPECT_FALSE(JsonText::Parse("{\"a\": \"" + std::string(500, '[') + "\\\"\"}").is_discarded());
    EXPECT_TRUE(JsonText::Parse("{\"a\": 1", &error).is_discarded());
    EXPECT_NE(error.find("not valid JSON"), std::string::npos);
}

TEST_F(HostileFileTest, KeepingAsideNumbersTheCopiesAndNeverReplacesOne) {
    const fs::path path = dataDir / "record.dat";
    for (int i = 1; i <= 3; ++i) {
        std::ofstream(path) << "copy " << i;
        // Rounds 1 and 2 move the file away and the next round writes it anew. Round 3 passes
        // true, which copies instead, so the original is still there for the last check.
        const fs::path aside = FileUtil::KeepAside(path, ".bad", i == 3);
        EXPECT_EQ(aside.filename().string(),
                  i == 1 ? "record.dat.bad" : "record.dat.bad." + std::to_string(i));
    }
    EXPECT_EQ(FileUtil::ReadAll(dataDir / "record.dat.bad").value_or(""), "copy 1");
    EXPECT_EQ(FileUtil::ReadAll(dataDir / "record.dat.bad.3").value_or(""), "copy 3");
    EXPECT_TRUE(FileUtil::Exists(path)) << "a copy leaves the file in place";
}

TEST_F(HostileFileTest, SettingsThatCannotBeReadAreLeftAsTheyAre) {
    const fs::path path = dataDir / PlayerPrefs::FILE_NAME;
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    PlayerPrefs::Reload();
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("timestartgame", 4), 4);
    // The value is changed and saved although the file could not be read. The save must not put a
    // regular file in place of the FIFO, which the type check below confirms.
    PlayerPrefs::SetInt("timestartgame", 5);
    PlayerPrefs::Save();
    EXPECT_EQ(fs::status(path).type(), fs::file_type::fifo);
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "cannot be read"));
    // Removes the FIFO before reloading, so the static settings no longer reflect an unreadable
    // file when the test ends.
    fs::remove(path);
    PlayerPrefs::Reload();
}

TEST_F(HostileFileTest, SettingsNestedTooDeepAreKeptAsideAndReplaced) {
    const fs::path path = dataDir / PlayerPrefs::FILE_NAME;
    const std::string deep = "{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    std::ofstream(path) << deep;
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("timestartgame", 2);
    PlayerPrefs::Save();
    // Comparing sizes shows that the whole text was kept: 5 characters before the brackets, 400000
    // brackets and 1 closing brace make 400006.
    EXPECT_EQ(FileUtil::ReadAll(dataDir / "settings.json.bad").value_or("").size(), deep.size());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("timestartgame"), 2);
}

TEST_F(HostileFileTest, OutOfRangeIntegersReadAsTheDefault) {
    // 4294967296 is 2^32, and cutting it to 32 bits would give 0; 18446744073709551615 is 2^64 - 1
    // and would give -1. Expecting the default of 1 tells a refused value from a truncated one.
    std::ofstream(dataDir / PlayerPrefs::FILE_NAME) << R"({"big": 4294967296, "huge": 18446744073709551615,
                                                           "low": -4294967296, "ok": -7})";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("big", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("huge", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("low", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ok", 1), -7);
}
