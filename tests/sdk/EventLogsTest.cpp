#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/FileUtil.h"
#include "sdk/Analytics.h"
#include "sdk/Attribution.h"
#include "sdk/EventLogFile.h"
#include "tests/sdk/SdkTest.h"

using sdk::Analytics;
using sdk::Attribution;

TEST_F(SdkTest, AnalyticsWritesEventsAndPropertiesAsJsonLines) {
    // Moves the clock off zero, so that the time checked below is seen to come from it.
    Tick(0.5);
    // Numbers keep their type in the file, 0.0125 and 3 being written as JSON numbers, whereas a
    // user property such as "120" stays a string.
    Analytics::LogEvent("ad_impression",
                        {{"ad_platform", std::string("AppLovin")}, {"value", 0.0125}, {"count", int64_t{3}}});
    Analytics::SetUserProperty("total_spent", "120");
    auto lines = JsonLines(Analytics::FILE_NAME);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "ad_impression");
    EXPECT_NEAR(lines[0]["time"].get<double>(), 0.5, 1e-3);
    EXPECT_EQ(lines[0]["parameters"]["ad_platform"], "AppLovin");
    EXPECT_DOUBLE_EQ(lines[0]["parameters"]["value"].get<double>(), 0.0125);
    EXPECT_EQ(lines[0]["parameters"]["count"], 3);
    EXPECT_EQ(lines[1]["userProperty"], "total_spent");
    EXPECT_EQ(lines[1]["value"], "120");
}

TEST_F(SdkTest, AnalyticsDropsInvalidNamesAndKeepsParameterOrder) {
    engine::LogCapture log;
    // A bad event name costs the whole event, while a bad parameter name, like "9bad" below, costs
    // just that parameter. That leaves one line in the file.
    Analytics::LogEvent("bad name!", {});
    Analytics::LogEvent(
        "Interstitial_show",
        {{"level", std::string("3")}, {"9bad", std::string("x")}, {"placement", std::string("game_win")}});
    // Read as raw text because nlohmann::json sorts an object's keys by default, so a parsed line
    // would no longer tell in which order they were written.
    auto text = engine::FileUtil::ReadAll(engine::DataFolder::File(Analytics::FILE_NAME));
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(R"("parameters":{"level":"3","placement":"game_win"})"), std::string::npos) << *text;
    EXPECT_EQ(JsonLines(Analytics::FILE_NAME).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "bad name!"));
    // Made of a letter that is fine in a name, so it is the length of 41 that rules it out.
    EXPECT_FALSE(Analytics::IsValidName(std::string(41, 'a')));
}

TEST_F(SdkTest, AttributionLogsOnlyOnceStartedAndNeverItsKey) {
    // Sent before the start and dropped for good: it is not kept back and written later, as the
    // search for "early" at the end shows.
    Attribution::SendEvent("early");
    Attribution::InitSDK("SECRET-DEV-KEY", "com.parapet.castle");
    Attribution::StartSDK();
    Attribution::SendEvent("af_inters_displayed");
    Attribution::SendEvent("with_values", {{"b", "2"}, {"a", "1"}});
    Attribution::LogAdRevenue({"Unity Ads", Attribution::MediationNetwork::APPLOVIN_MAX, "USD", 0.02},
                              {{"ad_format", "Victory"}});
    auto lines = JsonLines(Attribution::FILE_NAME);
    // The start, two events and the revenue make four; InitSDK adds no line of its own.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["start"], "com.parapet.castle");
    EXPECT_EQ(lines[1]["event"], "af_inters_displayed");
    EXPECT_EQ(lines[2]["values"]["b"], "2");
    EXPECT_EQ(lines[3]["adRevenue"]["mediationNetwork"], "ApplovinMax");
    EXPECT_EQ(lines[3]["adRevenue"]["monetizationNetwork"], "Unity Ads");
    EXPECT_DOUBLE_EQ(lines[3]["adRevenue"]["revenue"].get<double>(), 0.02);
    // Searching the whole text finds the key wherever it might have been written, not just in the
    // fields checked above.
    auto text = engine::FileUtil::ReadAll(engine::DataFolder::File(Attribution::FILE_NAME));
    EXPECT_EQ(text->find("SECRET"), std::string::npos);
    EXPECT_EQ(text->find("early"), std::string::npos);
}

TEST_F(SdkTest, AttributionWithoutAKeyDoesNotStart) {
    engine::LogCapture log;
    // An empty key is met with an error in the log and leaves the SDK not started, instead of
    // failing the call.
    Attribution::InitSDK("", "app");
    Attribution::StartSDK();
    EXPECT_FALSE(Attribution::IsStarted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "developer key"));
}

// What stands in a log file's place that the stand-ins must neither wait on nor write through.
struct HostileLogCase {
    const char* fileName;
    // "fifo" puts a named pipe in the log's place, any other word a symbolic link. It also becomes
    // part of the test's name.
    const char* kind;
};

class EventLogHostileTest : public SdkTest, public testing::WithParamInterface<HostileLogCase> {};

TEST_P(EventLogHostileTest, RefusesWhatIsNotARegularFileAndLogsItOnce) {
    const auto& c = GetParam();
    const auto path = engine::DataFolder::File(c.fileName);
    // Lies beside the data folder and not in it, so clearing the data folder does not remove it;
    // the test does that itself.
    const auto outside = engine::DataFolder::Get().parent_path() / (std::string(c.fileName) + ".outside");
    if (std::string_view(c.kind) == "fifo") {
        // Opening a pipe for writing blocks until someone reads from it, so a writer that did not
        // look first would hang in the loop below.
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
        { std::ofstream(outside) << "keep me\n"; }
        std::filesystem::create_symlink(outside, path);
    }
    engine::LogCapture log;
    Attribution::InitSDK("KEY", "app");
    Attribution::StartSDK();
    // Both logs are written whichever one is blocked, and three times over, so that a refusal
    // repeated with each event would push the count of messages naming this path above one.
    for (int i = 0; i < 3; ++i) {
        Analytics::LogEvent("user_interact", {{"position", std::string("Home")}});
        Attribution::SendEvent("af_inters_displayed");
    }
    EXPECT_EQ(log.Count(path.string()), 1) << c.kind;
    if (std::string_view(c.kind) != "fifo") {
        std::ifstream in(outside);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Had an event been written through the link, it would have ended up in this file.
        EXPECT_EQ(all, "keep me\n");
        std::filesystem::remove(outside);
    }
    // The refusal also leaves the obstacle alone: it is neither deleted nor replaced by a fresh
    // log. is_symlink looks at the link itself and not at its target.
    EXPECT_TRUE(std::filesystem::is_symlink(path) || std::filesystem::is_fifo(path));
}

INSTANTIATE_TEST_SUITE_P(LogFiles, EventLogHostileTest,
                         testing::Values(HostileLogCase{Analytics::FILE_NAME, "fifo"},
                                         HostileLogCase{Analytics::FILE_NAME, "link"},
                                         HostileLogCase{Attribution::FILE_NAME, "fifo"},
                                         HostileLogCase{Attribution::FILE_NAME, "link"}),
                         [](const auto& naming) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so dots are replaced: a file "a.b" of kind "link" would give
                             // "a_b_link".
                             std::string name = std::string(naming.param.fileName) + "_" + naming.param.kind;
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             return name;
                         });

TEST_F(SdkTest, EventLogRollsOverInsteadOfGrowingWithoutEnd) {
    const std::string filler(200, 'x');
    // Counts the filler alone, 200 bytes an event. The JSON around it comes on top, so more than
    // one and a half times the limit is written and at least one rollover must happen.
    for (size_t written = 0; written < sdk::EventLogFile::MAX_BYTES * 3 / 2; written += filler.size())
        Analytics::LogEvent("user_interact", {{"position", filler}});
    const auto path = engine::DataFolder::File(Analytics::FILE_NAME);
    const auto older = std::filesystem::path(path.string() + ".1");
    ASSERT_TRUE(std::filesystem::is_regular_file(older));
    EXPECT_LE(std::filesystem::file_size(path), sdk::EventLogFile::MAX_BYTES);
    EXPECT_LE(std::filesystem::file_size(older), sdk::EventLogFile::MAX_BYTES);
    // More than half full shows that the file was moved aside for nearing its limit and not far
    // too early.
    EXPECT_GT(std::filesystem::file_size(older), sdk::EventLogFile::MAX_BYTES / 2);
    EXPECT_FALSE(JsonLines(Analytics::FILE_NAME).empty());
}
