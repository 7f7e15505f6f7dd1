/*
 * Runs the file writer inline and with a background worker, and checks both what lands on disk and
 * what the caller is told. Callbacks fill an Outcome through a captured reference; in background
 * mode they run when the test flushes or turns the worker off, not inside Write. The mode is
 * static state shared between tests, so the fixtures set it and switch it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Outcome {
    bool ok = false;
    std::string error;
    int calls = 0;
};

// The returned callback holds a reference, so the Outcome must outlive it: flush or turn the
// worker off before it leaves scope.
engine::FileWriter::Done Record(Outcome& out) {
    return [&out](bool ok, const std::string& error) {
        out.ok = ok;
        out.error = error;
        ++out.calls;
    };
}

class FileWriterFixture : public testing_support::EngineFixture {
  protected:
    // The mode goes back to inline before the base teardown, so no worker carries over into the
    // next test.
    void TearDown() override {
        engine::FileWriter::SetBackground(false);
        EngineFixture::TearDown();
    }
};

class FileWriterTest : public FileWriterFixture, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        FileWriterFixture::SetUp();
        engine::FileWriter::SetBackground(GetParam());
    }
};

TEST_P(FileWriterTest, WritesLandInOrderAndEveryCallerHearsOnce) {
    const auto path = dataDir / "save.dat";
    // Sized once up front, because growing the vector would move the outcomes that the callbacks
    // refer to.
    std::vector<Outcome> outcomes(20);
    for (size_t i = 0; i < outcomes.size(); ++i)
        engine::FileWriter::Write(path, "version " + std::to_string(i), Record(outcomes[i]));
    engine::FileWriter::Flush();
    EXPECT_EQ(engine::FileUtil::ReadAll(path).value_or(""), "version 19");
    for (const Outcome& o : outcomes) {
        EXPECT_TRUE(o.ok) << o.error;
        EXPECT_EQ(o.calls, 1);
    }
    EXPECT_EQ(engine::FileWriter::pending(), 0u);
}

TEST_P(FileWriterTest, AFailureReachesTheCallerWithItsCause) {
    const auto blocked = dataDir / "taken";
    std::filesystem::create_directories(blocked);  // a folder where the file should go
    Outcome out;
    engine::FileWriter::Write(blocked, "text", Record(out));
    engine::FileWriter::Flush();
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.ok);
    // The cause has to name the path, whose last part is "taken".
    EXPECT_NE(out.error.find("taken"), std::string::npos) << out.error;
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

INSTANTIATE_TEST_SUITE_P(Modes, FileWriterTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Background" : "Inline"; });

TEST_F(FileWriterFixture, InlineWritesAreDoneWhenWriteReturns) {
    Outcome out;
    engine::FileWriter::Write(dataDir / "a.txt", "now", Record(out));
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(engine::FileUtil::ReadAll(dataDir / "a.txt").value_or(""), "now");
}

TEST_F(FileWriterFixture, BackgroundCallbacksWaitForTheAskingThread) {
    engine::FileWriter::SetBackground(true);
    Outcome out;
    engine::FileWriter::Write(dataDir / "a.txt", "later", Record(out));
    EXPECT_EQ(out.calls, 0);  // never from the worker
    EXPECT_EQ(engine::FileWriter::pending(), 1u);
    // Turning the worker off waits for what was asked.
    engine::FileWriter::SetBackground(false);
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(engine::FileUtil::ReadAll(dataDir / "a.txt").value_or(""), "later");
}

}  // namespace
