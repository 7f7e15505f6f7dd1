#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "engine/log/Debug.h"
#include "engine/loop/Runtime.h"
#include "engine/object/GameObject.h"
#include "game/data/DataManager.h"
#include "tests/support/GameFixture.h"

namespace {

// The record on disk follows the record in memory while the game runs, not only at pause and quit.
class SaveOnChangeTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        manager->SetPlayerData(PlayerData::CreateNew());
        Frames(1);
    }
    nlohmann::json OnDisk() const {
        const auto text = engine::FileUtil::ReadAll(dataDir / DataManager::FILE_DATA_NAME);
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }
    int CoinsOnDisk() const {
        const nlohmann::json doc = OnDisk();
        for (const auto& stack : doc.at("Eventory"))
            if (stack.at("itemID") == ToInt(ItemID::COIN)) return stack.at("amount").get<int>();
        return -1;
    }
    DataManager* manager = nullptr;
};

TEST_F(SaveOnChangeTest, AFreshRecordIsWrittenOnTheFirstFrame) {
    EXPECT_EQ(OnDisk().value("Level", -1), 0);
    EXPECT_EQ(CoinsOnDisk(), 10);
}

TEST_F(SaveOnChangeTest, APassedLevelIsOnDiskAfterTheFrameItHappenedIn) {
    manager->PlayerData().PassLevel(0);
    Frames(1);
    EXPECT_EQ(OnDisk().value("Level", -1), 1);
    // The second level follows one frame after the first and still has to be written at once, so
    // levels do not wait for the coalescing time.
    manager->PlayerData().PassLevel(1);
    Frames(1);
    EXPECT_EQ(OnDisk().value("Level", -1), 2);
}

TEST_F(SaveOnChangeTest, ABurstOfCreditsWritesOnce) {
    Step(1.0f);
    // Capturing starts after the wait, so the write made during setup is not counted.
    engine::LogCapture log;
    for (int i = 0; i < 50; ++i) {
        manager->PlayerData().AddItem(ItemStack(ItemID::COIN, 1));
        Frames(1);
    }
    // The last credits may still be held back when the loop ends, and this wait outlasts the
    // window so they reach the disk: 10 + 50 = 60.
    Step(DataManager::SAVE_COALESCE_SECONDS + 0.1f);
    EXPECT_EQ(CoinsOnDisk(), 60);
    // One write per coalescing window: far fewer than the 50 changes.
    const int writes = log.Count("[DATA] Write file completed.");
    EXPECT_GE(writes, 2);
    EXPECT_LE(writes, 6);
}

// Changes made in the frames of one coalescing window, by the wallet and by other writers, make one write
// when the window closes, holding the last of them.
TEST_F(SaveOnChangeTest, ChangesWithinOneWindowMakeOneWriteOfTheLast) {
    Step(1.0f);
    engine::LogCapture log;
    const int frames = static_cast<int>(DataManager::SAVE_COALESCE_SECONDS * 60) - 3;
    for (int i = 0; i < frames; ++i) {
        manager->PlayerData().AddItem(ItemStack(ItemID::COIN, 1));
        manager->PlayerData().TurnWatchReward = i + 1;
        manager->PlayerData().MarkChanged();
        Frames(1);
    }
    EXPECT_EQ(log.Count("[DATA] Write file"), 0) << "the window is still open";
    Step(DataManager::SAVE_COALESCE_SECONDS);
    EXPECT_EQ(log.Count("[DATA] Write file completed."), 1);
    EXPECT_EQ(CoinsOnDisk(), 10 + frames);
    EXPECT_EQ(OnDisk().value("TurnWatchReward", -1), frames);
    Step(1.0f);
    EXPECT_EQ(log.Count("[DATA] Write file"), 1) << "written once";
}

// Frames with nothing changed neither write the record nor turn it into text to find that out.
TEST_F(SaveOnChangeTest, NothingChangedWritesNothingAndSerialisesNothing) {
    manager->PlayerData().UpdateAchievements();  // a new record's owned skin counts once
    Step(1.0f);
    engine::LogCapture log;
    const int before = manager->Serialised();
    Step(2.0f);
    EXPECT_EQ(log.Count("[DATA] Write file"), 0);
    EXPECT_EQ(manager->Serialised(), before);
    // Reading the record is no change either.
    for (int i = 0; i < 30; ++i) {
        (void)manager->PlayerData().Enought(ItemID::GEM);
        manager->PlayerData().UpdateAchievements();
        Frames(1);
    }
    EXPECT_EQ(manager->Serialised(), before);
    // One change: one serialisation, for its write.
    manager->PlayerData().AddItem(ItemStack(ItemID::GEM, 1));
    Step(1.0f);
    EXPECT_EQ(manager->Serialised(), before + 1);
    EXPECT_EQ(log.Count("[DATA] Write file completed."), 1);
}

TEST_F(SaveOnChangeTest, AMarkedEditOfTheRecordIsSaved) {
    Step(1.0f);
    manager->PlayerData().DailyRewardSave.dayClaim.push_back(0);
    manager->PlayerData().MarkChanged();
    Step(DataManager::SAVE_COALESCE_SECONDS + 0.1f);
    EXPECT_EQ(OnDisk().at("DailyRewardSave").at("dayClaim"), nlohmann::json::array({0}));
}

TEST_F(SaveOnChangeTest, StaleTempFilesAreRemovedWhenTheDataFolderIsSet) {
    const auto stale = dataDir / "GameData.dat.tmp.Ab12Cd";
    // This name contains .tmp. as well, but does not start with the record's file name, so the
    // cleanup must leave it.
    const auto other = dataDir / "notes.tmp.txt";
    std::ofstream(stale) << "{";
    std::ofstream(other) << "keep";
    engine::DataFolder::Set(dataDir);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(std::filesystem::exists(dataDir / DataManager::FILE_DATA_NAME));
}

// The moments the game may not come back from: a change waiting for its window is on the disk when the
// broadcast returns, with the background writer as the game runs it; so is a change nobody marked.
enum class Flush { PAUSE, FOCUS_LOST, QUIT };

class SaveFlushTest : public SaveOnChangeTest, public testing::WithParamInterface<Flush> {
  protected:
    void SetUp() override {
        engine::FileWriter::SetBackground(true);
        SaveOnChangeTest::SetUp();
        Step(1.0f);
    }
    void TearDown() override {
        engine::FileWriter::SetBackground(false);
        SaveOnChangeTest::TearDown();
    }
    static void Broadcast(Flush f) {
        if (f == Flush::PAUSE) engine::Runtime::BroadcastApplicationPause(true);
        if (f == Flush::FOCUS_LOST) engine::Runtime::BroadcastApplicationFocus(false);
        if (f == Flush::QUIT) engine::Runtime::BroadcastApplicationQuit();
    }
};

TEST_P(SaveFlushTest, AWaitingChangeIsOnTheDiskWhenTheBroadcastReturns) {
    engine::FileWriter::Flush();
    manager->PlayerData().AddItem(ItemStack(ItemID::COIN, 5));
    Frames(1);
    engine::LogCapture log;
    Broadcast(GetParam());
    EXPECT_EQ(CoinsOnDisk(), 15);
    EXPECT_EQ(log.Count("[DATA] Write file completed."), 1);
    // Written: the window that was open writes nothing more.
    Step(1.0f);
    EXPECT_EQ(log.Count("[DATA] Write file"), 1);
    // Nothing changed since: a second broadcast writes nothing.
    Broadcast(GetParam());
    EXPECT_EQ(log.Count("[DATA] Write file"), 1);
}

TEST_P(SaveFlushTest, AnUnmarkedChangeIsWrittenByTheFlush) {
    manager->PlayerData().RateApp = true;
    Step(1.0f);
    Broadcast(GetParam());
    EXPECT_EQ(OnDisk().value("RateApp", false), true);
}

std::string FlushName(const testing::TestParamInfo<Flush>& moment) {
    static const char* names[] = {"Pause", "FocusLost", "Quit"};
    return names[static_cast<int>(moment.param)];
}

INSTANTIATE_TEST_SUITE_P(Moments, SaveFlushTest,
                         testing::Values(Flush::PAUSE, Flush::FOCUS_LOST, Flush::QUIT), FlushName);

// As the game runs it: writes go to the background writer, a level passed is on disk at once.
class SaveInBackgroundTest : public SaveOnChangeTest {
  protected:
    void SetUp() override {
        // Has to come before the base setup, which already saves a record.
        engine::FileWriter::SetBackground(true);
        SaveOnChangeTest::SetUp();
    }
    void TearDown() override {
        // The switch is static and would otherwise stay on for tests that read the file without a
        // flush.
        engine::FileWriter::SetBackground(false);
        SaveOnChangeTest::TearDown();
    }
    std::filesystem::path SavePath() const { return dataDir / DataManager::FILE_DATA_NAME; }
};

TEST_F(SaveInBackgroundTest, APassedLevelIsOnDiskAfterItsFrameWithoutWaiting) {
    manager->PlayerData().PassLevel(0);
    Frames(1);
    // There is no Flush before this check, so it is the frame itself that has to see the write
    // through.
    EXPECT_EQ(engine::FileWriter::pending(), 0u);
    EXPECT_EQ(OnDisk().value("Level", -1), 1);
}

TEST_F(SaveInBackgroundTest, CreditsReachTheDiskAndTheLogOnceWritten) {
    Step(1.0f);
    engine::LogCapture log;
    manager->PlayerData().AddItem(ItemStack(ItemID::COIN, 5));
    Step(DataManager::SAVE_COALESCE_SECONDS + 0.1f);
    engine::FileWriter::Flush();
    EXPECT_EQ(CoinsOnDisk(), 15);
    EXPECT_EQ(log.Count("[DATA] Write file completed."), 1);
}

TEST_F(SaveInBackgroundTest, AWriteThatFailsLaterIsLoggedAndMadeAgain) {
    Step(1.0f);
    std::filesystem::remove(SavePath());
    std::filesystem::create_directories(SavePath());  // the write cannot replace a folder
    engine::LogCapture log;
    manager->PlayerData().AddItem(ItemStack(ItemID::COIN, 5));
    Step(DataManager::SAVE_COALESCE_SECONDS + 0.1f);
    engine::FileWriter::Flush();
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "[DATA] Write file failed."));
    // With the folder out of the way, the same write can succeed the next time it is tried.
    std::filesystem::remove(SavePath());
    // No further change: the record is written again because the last write is not known to be there.
    Step(2 * DataManager::SAVE_COALESCE_SECONDS + 0.1f);
    engine::FileWriter::Flush();
    EXPECT_EQ(CoinsOnDisk(), 15);
}

}  // namespace
