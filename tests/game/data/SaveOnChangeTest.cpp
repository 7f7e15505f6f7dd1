#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "engine/log/Debug.h"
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
    manager->PlayerData().PassLevel(1);
    Frames(1);
    EXPECT_EQ(OnDisk().value("Level", -1), 2);
}

TEST_F(SaveOnChangeTest, ABurstOfCreditsWritesOnce) {
    Step(1.0f);
    engine::LogCapture log;
    for (int i = 0; i < 50; ++i) {
        manager->PlayerData().AddItem(ItemStack(ItemID::COIN, 1));
        Frames(1);
    }
    Step(DataManager::SAVE_COALESCE_SECONDS + 0.1f);
    EXPECT_EQ(CoinsOnDisk(), 60);
    // One write for the first credit, then one per coalescing window: far fewer than the 50 changes.
    const int writes = log.Count("[DATA] Write file completed.");
    EXPECT_GE(writes, 2);
    EXPECT_LE(writes, 6);
}

TEST_F(SaveOnChangeTest, NothingChangedWritesNothing) {
    engine::LogCapture log;
    Step(2.0f);
    EXPECT_EQ(log.Count("[DATA] Write file"), 0);
}

TEST_F(SaveOnChangeTest, DirectEditsOfTheRecordAreSavedToo) {
    Step(1.0f);
    manager->PlayerData().DailyRewardSave.dayClaim.push_back(0);
    Frames(1);
    EXPECT_EQ(OnDisk().at("DailyRewardSave").at("dayClaim"), nlohmann::json::array({0}));
}

TEST_F(SaveOnChangeTest, StaleTempFilesAreRemovedWhenTheDataFolderIsSet) {
    const auto stale = dataDir / "GameData.dat.tmp.Ab12Cd";
    const auto other = dataDir / "notes.tmp.txt";
    std::ofstream(stale) << "{";
    std::ofstream(other) << "keep";
    engine::DataFolder::Set(dataDir);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(std::filesystem::exists(dataDir / DataManager::FILE_DATA_NAME));
}

// As the game runs it: writes go to the background writer, a level passed is on disk at once.
class SaveInBackgroundTest : public SaveOnChangeTest {
  protected:
    void SetUp() override {
        engine::FileWriter::SetBackground(true);
        SaveOnChangeTest::SetUp();
    }
    void TearDown() override {
        engine::FileWriter::SetBackground(false);
        SaveOnChangeTest::TearDown();
    }
    std::filesystem::path SavePath() const { return dataDir / DataManager::FILE_DATA_NAME; }
};

TEST_F(SaveInBackgroundTest, APassedLevelIsOnDiskAfterItsFrameWithoutWaiting) {
    manager->PlayerData().PassLevel(0);
    Frames(1);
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
    std::filesystem::remove(SavePath());
    // No further change: the record is written again because the last write is not known to be there.
    Step(2 * DataManager::SAVE_COALESCE_SECONDS + 0.1f);
    engine::FileWriter::Flush();
    EXPECT_EQ(CoinsOnDisk(), 15);
}

}  // namespace
