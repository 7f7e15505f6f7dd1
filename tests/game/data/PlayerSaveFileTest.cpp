/*
 * Checks how the DataManager writes the player record to its file and reads it back, including
 * files that are missing, cut off, old or full of bad values. WriteSave puts raw text where the
 * manager looks for its save, then LoadData runs and the test inspects the record, the log and the
 * folder. In the other direction SetPlayerData and SaveData write a record that the test reads
 * itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "game/data/DataManager.h"
#include "tests/support/GameFixture.h"

namespace {

class PlayerSaveFileTest : public testing_support::GameFixture {
  protected:
    void TearDown() override {
        GameFixture::TearDown();
        engine::Resources::Clear();
    }
    std::filesystem::path SavePath() const { return dataDir / DataManager::FILE_DATA_NAME; }
    // Creates the folder first, since opening the stream does not. Binary mode keeps the bytes
    // exactly as given, which the comparison with the set-aside file relies on. The stream is a
    // temporary, so the file is closed before the caller goes on to load it.
    void WriteSave(const std::string& text) {
        std::filesystem::create_directories(dataDir);
        std::ofstream(SavePath(), std::ios::binary) << text;
    }
    // Creates the manager on first use and keeps it. A test that sets `manager` to null gets a new
    // one from the next call.
    DataManager& Manager() {
        if (!manager) manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        return *manager;
    }
    DataManager* manager = nullptr;
};

// Fills the record with values that differ from those of a new one, so a field lost in writing or
// reading shows up as a default. A field added to the record needs a value here to be covered.
PlayerData FullySet() {
    PlayerData data = PlayerData::CreateNew();
    data.Level = 42;
    data.Eventory = {ItemStack(ItemID::Skin_03, 1), ItemStack(ItemID::GEM, 77),
                     ItemStack(ItemID::ItemBoom, 2)};
    data.SaveADShop = {ItemStack(ItemID::GEM, 3)};
    data.SpinSave.str_timeStart = "2025-12-01 10:20:30";
    data.DailyRewardSave.dayClaim = {0, 1, 2};
    data.QuestMSave.strTimeDay = "2025-12-02 00:00:00";
    data.QuestMSave.LstQuestDay[1].Amount = 9;
    data.QuestMSave.LstQuestDay[1].Received = true;
    data.QuestMSave.LstQuestDay[2].charID = CharID::ENEMY1_2;
    data.SkinID = ItemID::Skin_03;
    data.lstIDRoom = {4, 8};
    data.saveTime = {"2025-11-01 00:00:00", "2025-12-01 00:00:00", 12};
    data.ShowCreative = true;
    data.RateApp = true;
    data.TurnWatchReward = 5;
    data.FirstCreat_Str = "2025-11-01 00:00:00";
    return data;
}

TEST_F(PlayerSaveFileTest, RoundTripKeepsEveryField) {
    const PlayerData original = FullySet();
    Manager().SetPlayerData(original);
    ASSERT_TRUE(Manager().SaveData());
    const std::string text = *engine::FileUtil::ReadAll(SavePath());
    // The line break and two spaces before the key pin the indented layout. The check below it
    // pins the order of the keys, which a parsed comparison would not notice.
    EXPECT_NE(text.find("\n  \"Level\": 42"), std::string::npos) << "indented, Level first";
    EXPECT_LT(text.find("\"Eventory\""), text.find("\"FirstCreat_Str\""));
    PlayerData loaded = PlayerData::FromJson(nlohmann::json::parse(text));
    // Both sides pass through ToJson, so the comparison covers the fields that ToJson writes.
    EXPECT_EQ(loaded.ToJson().dump(), original.ToJson().dump());
}

TEST_F(PlayerSaveFileTest, MissingFileLogsAndGivesNewRecord) {
    engine::LogCapture log;
    Manager().LoadData();
    EXPECT_TRUE(log.Contains("[DATA] Read file no found.\n <path>: " + SavePath().string()));
    EXPECT_EQ(Manager().PlayerData().GetItemSaveByItemId(ItemID::COIN).amount, 10);
}

TEST_F(PlayerSaveFileTest, CorruptFileIsKeptAsideAndReplacedByNewRecord) {
    // The first text breaks off inside an item, the second is not JSON, and the third is valid
    // JSON but an array where an object is needed. The order matters: the set-aside files stay in
    // the folder, so each later case gets the next free number.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"Level\": 3, \"Eventory\": [{\"itemID\"", "GameData.dat.bad"},
        {"\x01\x02zz", "GameData.dat.bad.2"},
        {"[1, 2, 3]", "GameData.dat.bad.3"}};
    for (const auto& [bad, aside] : cases) {
        WriteSave(bad);
        engine::LogCapture log;
        // Makes Manager() build another DataManager, so no case sees the record loaded by the one
        // before.
        manager = nullptr;
        Manager().LoadData();
        EXPECT_TRUE(log.Contains(" <error>: ")) << bad;
        EXPECT_EQ(Manager().PlayerData().Level, 0);
        // The bad file is moved and not copied, which leaves the save path empty, and its bytes
        // stay unchanged under the new name.
        EXPECT_FALSE(engine::FileUtil::Exists(SavePath()));
        EXPECT_EQ(engine::FileUtil::ReadAll(dataDir / aside).value_or(""), bad);
    }
}

TEST_F(PlayerSaveFileTest, OlderFileMissingKeysTakesNewRecordValues) {
    // Item 1 is the coin. The stored list replaces the starting items, so the count is 55 and not
    // 55 plus 10, while keys that are absent take the values of a new record.
    WriteSave(R"({"Level": 6, "Eventory": [{"itemID": 1, "amount": 55}], "RateApp": true})");
    Manager().LoadData();
    PlayerData& data = Manager().PlayerData();
    EXPECT_EQ(data.Level, 6);
    EXPECT_EQ(data.GetItemSaveByItemId(ItemID::COIN).amount, 55);
    EXPECT_TRUE(data.RateApp);
    EXPECT_EQ(data.SkinID, ItemID::Skin_00);
    EXPECT_EQ(data.SaveADShop.size(), 3u);
    EXPECT_EQ(data.QuestMSave.LstQuestWeek.size(), 9u);
    EXPECT_EQ(data.saveTime.lastTimeOnline, SaveDate::Today());
}

TEST_F(PlayerSaveFileTest, BadValuesAreLoggedAndDefaulted) {
    // The bad values sit next to good ones, to show that one bad entry does not cost its
    // neighbours. Item 999 and the bare 17 are dropped, and of the two entries for item 2 the
    // first one, with 4, is kept. Item 1 is known but is not a skin, a number does not pass for a
    // boolean, and 1e99 does not fit an int.
    WriteSave(R"({"Level": "seven", "Eventory": [{"itemID": 999, "amount": 5}, {"itemID": 2, "amount": 4},
                 {"itemID": 2, "amount": 9}, 17], "SkinID": 1, "ShowCreative": 1, "TurnWatchReward": 1e99,
                 "lstIDRoom": [1, "x", 3], "DailyRewardSave": {"dayClaim": [0, 9]},
                 "saveTime": {"firstTime": "yesterday", "dayOnline": 3},
                 "QuestMSave": {"LstQuestDay": [{"QuestID": 555}, {"QuestID": 4, "Amount": 2}]}})");
    engine::LogCapture log;
    Manager().LoadData();
    const PlayerData& data = Manager().PlayerData();
    EXPECT_EQ(data.Level, 0);
    ASSERT_EQ(data.Eventory.size(), 1u);
    EXPECT_EQ(data.Eventory[0], ItemStack(ItemID::GEM, 4));
    EXPECT_EQ(data.SkinID, ItemID::Skin_00);
    EXPECT_FALSE(data.ShowCreative);
    EXPECT_EQ(data.TurnWatchReward, 0);
    EXPECT_EQ(data.lstIDRoom, (std::vector<int>{1, 3}));
    EXPECT_EQ(data.DailyRewardSave.dayClaim, std::vector<int>{0});
    // A bad date inside saveTime is replaced by today, while the good count next to it is kept.
    EXPECT_EQ(data.saveTime.dayOnline, 3);
    EXPECT_EQ(data.saveTime.firstTime, SaveDate::Today());
    ASSERT_EQ(data.QuestMSave.LstQuestDay.size(), 1u);
    EXPECT_EQ(data.QuestMSave.LstQuestDay[0].QuestID, QuestID::KILL);
    // A lower bound, so further log lines for the same bad values do not break the test.
    EXPECT_GE(log.Count("[DATA] GameData"), 8);
}

TEST_F(PlayerSaveFileTest, WriteFailureIsLoggedAndRecordKept) {
    // Opening a folder as a file for writing fails, so the error path runs without any change to
    // file permissions.
    std::filesystem::create_directories(SavePath());  // a folder where the file should be
    Manager().SetPlayerData(FullySet());
    engine::LogCapture log;
    EXPECT_FALSE(Manager().SaveData());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::ERROR, "[DATA] Write file failed.\n <path>: " + SavePath().string()));
    EXPECT_EQ(Manager().PlayerData().Level, 42);
}

TEST_F(PlayerSaveFileTest, SuccessfulWriteLogsPathAndContent) {
    Manager().SetPlayerData(PlayerData::CreateNew());
    engine::LogCapture log;
    ASSERT_TRUE(Manager().SaveData());
    EXPECT_TRUE(
        log.Contains("[DATA] Write file completed.\n <path>: " + SavePath().string() + "\n <content>: {"));
}

TEST_F(PlayerSaveFileTest, FirstOpenOnlyDuringTheFirstStart) {
    EXPECT_TRUE(Manager().FirstOpen());
    // Before Initialize no start has been counted, and FirstOpen is already true. Initialize
    // raises the count to 1, which still means the first start; from 2 on it is false.
    Manager().Initialize();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::TIME_START_KEY), 1);
    EXPECT_TRUE(Manager().FirstOpen());
    engine::PlayerPrefs::SetInt(DataManager::TIME_START_KEY, 2);
    EXPECT_FALSE(Manager().FirstOpen());
}

}  // namespace
