/*
 * Starts the data manager on damaged, unreadable or missing record files and checks what it loads,
 * what it leaves on disk and whether it still saves. The first fixture writes a raw file and calls
 * Start, which loads it and runs two frames; the tests then compare the record in memory with the
 * files in the data folder. The second fixture first lets a manager write a good record and its
 * .last twin, then damages one or both before a new manager starts. Without a usable twin the
 * readable parts of the record are kept; with one, the whole record comes from the twin.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "game/data/DataManager.h"
#include "tests/support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// A record file the game could not read whole and well is kept before anything replaces it.
class SaveKeptAsideTest : public testing_support::GameFixture {
  protected:
    fs::path SavePath() const { return dataDir / DataManager::FILE_DATA_NAME; }
    void WriteSave(const std::string& text) { std::ofstream(SavePath(), std::ios::binary) << text; }
    // Once this returns, the load is done and the frames have given the manager its chance to
    // rewrite the record, so tests can look at the disk straight away.
    DataManager& Start() {
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        manager->PlayerData();
        Frames(2);
        return *manager;
    }
    std::string Text(const fs::path& path) const {
        return engine::FileUtil::ReadAll(path).value_or("<none>");
    }
    DataManager* manager = nullptr;
};

struct DamagedField {
    const char* name;
    // Raw JSON text placed unquoted after the key, so "7" with its quotes arrives as a string and
    // -5 as a number.
    const char* level;
    int expected;
};

TEST_F(SaveKeptAsideTest, AWrongFieldResetsOnlyThatFieldAndTheFileIsKept) {
    const DamagedField cases[] = {
        {"text", R"("7")", 0},
        {"2^64", "18446744073709551616", 0},
        {"negative", "-5", 0},
        {"fraction", "2.5", 0},
    };
    for (const DamagedField& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the .bad copy of the previous case, which would push this one to a different
        // name, and any .last twin, which would be loaded in place of the partly good record.
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        const std::string original = std::string(R"({"Level": )") + c.level +
                                     R"(, "Eventory": [{"itemID": 1, "amount": 55}], "RateApp": true})";
        WriteSave(original);
        // Created before Start so that it catches the lines logged during the load.
        engine::LogCapture log;
        DataManager& data = Start();
        EXPECT_EQ(data.PlayerData().Level, c.expected);
        EXPECT_EQ(data.PlayerData().GetItemSaveByItemId(ItemID::COIN).amount, 55);
        EXPECT_TRUE(data.PlayerData().RateApp);
        EXPECT_EQ(Text(dataDir / "GameData.dat.bad"), original);
        EXPECT_TRUE(log.Contains("is kept as"));
        const auto rewritten = nlohmann::json::parse(Text(SavePath()), nullptr, false);
        // A failed parse gives a discarded value and not an exception, so the type has to be
        // checked before the indexing below.
        ASSERT_TRUE(rewritten.is_object());
        EXPECT_EQ(rewritten["Eventory"][0]["amount"], 55);
        EXPECT_FALSE(data.SaveBlocked());
        engine::GameObject::Destroy(data.gameObject());
        Frames(1);
    }
}

// Only the bad amount becomes 0; the gems and the level in the same file load as written.
TEST_F(SaveKeptAsideTest, NegativeAmountsLoadAsZeroWithALogLine) {
    WriteSave(R"({"Level": 4, "Eventory": [{"itemID": 1, "amount": -100}, {"itemID": 2, "amount": 3}]})");
    engine::LogCapture log;
    DataManager& data = Start();
    EXPECT_EQ(data.PlayerData().GetItemSaveByItemId(ItemID::COIN).amount, 0);
    EXPECT_EQ(data.PlayerData().GetItemSaveByItemId(ItemID::GEM).amount, 3);
    EXPECT_EQ(data.PlayerData().Level, 4);
    EXPECT_TRUE(log.Contains("GameData.Eventory.amount: unknown value -100"));
}

// The name .bad is already taken, so the new copy goes to .bad.2 and the earlier one keeps its
// bytes.
TEST_F(SaveKeptAsideTest, AnEarlierBadCopyIsNotReplaced) {
    std::ofstream(dataDir / "GameData.dat.bad") << "first";
    WriteSave("{not json");
    DataManager& data = Start();
    EXPECT_EQ(Text(dataDir / "GameData.dat.bad"), "first");
    EXPECT_EQ(Text(dataDir / "GameData.dat.bad.2"), "{not json");
    EXPECT_EQ(data.PlayerData().Level, 0);
}

TEST_F(SaveKeptAsideTest, DeepNestingIsSetAsideNotFollowed) {
    // The brackets balance, so this is well-formed JSON; a reader calling itself once per level
    // would need 100000 nested calls.
    WriteSave(std::string(100000, '[') + std::string(100000, ']'));
    DataManager& data = Start();
    EXPECT_EQ(data.PlayerData().Level, 0);
    EXPECT_TRUE(engine::FileUtil::Exists(dataDir / "GameData.dat.bad"));
    EXPECT_TRUE(nlohmann::json::parse(Text(SavePath()), nullptr, false).is_object());
}

// Something exists at the path but cannot be read, so it may be a record worth keeping: saving is
// blocked for the run instead of putting a new record there.
TEST_F(SaveKeptAsideTest, AnUnreadableFileIsNeverOverwrittenAndThePlayerIsToldOnce) {
    fs::create_directories(SavePath());  // there, but not a file the game can read
    engine::LogCapture log;
    DataManager& data = Start();
    // A real change and a full second give the manager a reason and the time to save, so the
    // folder surviving is a result of the block.
    data.PlayerData().PassLevel(0);
    Step(1.0f);
    EXPECT_FALSE(data.SaveData());
    EXPECT_TRUE(fs::is_directory(SavePath()));
    EXPECT_TRUE(data.SaveBlocked());
    EXPECT_TRUE(data.TakeSaveWarning());
    EXPECT_FALSE(data.TakeSaveWarning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "progress is not saved in this run"));
}

// Opening a FIFO for reading normally waits until a writer appears, and none does here, so a plain
// open would hang the start. The type check at the end shows that the FIFO was not replaced
// either.
TEST_F(SaveKeptAsideTest, AFifoInPlaceOfTheRecordDoesNotBlock) {
    ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);
    DataManager& data = Start();
    EXPECT_EQ(data.PlayerData().Level, 0);
    EXPECT_TRUE(data.SaveBlocked());
    EXPECT_EQ(fs::status(SavePath()).type(), fs::file_type::fifo);
}

// A record written by the game: every write leaves its twin beside it, the last good generation.
class LastGoodGenerationTest : public SaveKeptAsideTest {
  protected:
    // A new record holds 10 coins, so adding 530 gives the 540 expected after recovery. The
    // manager is destroyed at the end so that each test starts its own from the files.
    void SetUp() override {
        SaveKeptAsideTest::SetUp();
        DataManager& data = Start();
        data.PlayerData().Level = 42;
        data.PlayerData().AddItem(ItemStack(ItemID::COIN, 530));
        ASSERT_TRUE(data.SaveData());
        good = Text(SavePath());
        engine::GameObject::Destroy(data.gameObject());
        Frames(1);
    }
    fs::path LastPath() const { return SavePath().string() + ".last"; }
    // Exact text of the record SetUp saved, used as the source of the damaged variants and as the
    // expected content after recovery.
    std::string good;
};

TEST_F(LastGoodGenerationTest, EveryWriteKeepsItsTwin) {
    EXPECT_NE(good.find("\"Level\": 42"), std::string::npos);
    EXPECT_EQ(Text(LastPath()), good);
}

TEST_F(LastGoodGenerationTest, ADamagedRecordStartsFromItsLastGoodGeneration) {
    struct Damage {
        std::string name;
        std::string text;
    };
    std::vector<Damage> cases;
    auto replaced = [this](const std::string& from, const std::string& to) {
        std::string t = good;
        // If the searched text is not in the record, find returns npos and replace throws, so a
        // case cannot quietly run on an undamaged file.
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    cases.push_back({"1e999", replaced("\"Level\": 42", "\"Level\": 1e999")});
    cases.push_back({"NaN", replaced("\"Level\": 42", "\"Level\": NaN")});
    // Still well-formed JSON: with a good twin present, one field of the wrong type is enough to
    // take the whole record from the twin, not just reset that field.
    cases.push_back({"a value of the wrong type", replaced("\"Level\": 42", "\"Level\": \"42\"")});
    cases.push_back({"cut short", good.substr(0, good.size() / 2)});
    // Invalid UTF-8 anywhere makes the file unreadable JSON, wherever the byte lands.
    for (size_t at = 0; at < good.size(); at += good.size() / 9) {
        // The offsets spread over the whole text: a record of 905 bytes gives steps of 100 and ten
        // cases, from 0 to 900.
        std::string t = good;
        t[at] = '\xff';
        cases.push_back({"byte " + std::to_string(at) + " flipped", t});
    }
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        WriteSave(c.text);
        std::ofstream(LastPath(), std::ios::binary) << good;
        engine::LogCapture log;
        // Start is not used here because it runs frames, and the check on SavePath below must see
        // the disk before the first one.
        DataManager& data = *engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        EXPECT_EQ(data.PlayerData().Level, 42);
        EXPECT_EQ(data.PlayerData().GetItemSaveByItemId(ItemID::COIN).amount, 540);
        // Put back at once: a kill before the next save must not leave the folder without a record.
        EXPECT_EQ(Text(SavePath()), good);
        Frames(2);
        EXPECT_FALSE(data.SaveBlocked());
        EXPECT_EQ(Text(dataDir / "GameData.dat.bad"), c.text) << "the damaged file is kept aside";
        EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "starting from its last good copy"));
        // Moves the recovered level from 42 to 43, which proves that saving works again and that
        // the twin follows the new record.
        data.PlayerData().PassLevel(42);
        ASSERT_TRUE(data.SaveData());
        EXPECT_EQ(Text(SavePath()), Text(LastPath()));
        EXPECT_NE(Text(SavePath()).find("\"Level\": 43"), std::string::npos);
        engine::GameObject::Destroy(data.gameObject());
        Frames(1);
    }
}

TEST_F(LastGoodGenerationTest, ADamagedTwinIsNotUsedAndTheRecordKeepsItsGoodParts) {
    const std::string partial = R"({"Level": "42", "Eventory": [{"itemID": 1, "amount": 77}]})";
    WriteSave(partial);
    // Twenty bytes are too few to form a complete document, so the twin is refused and the record
    // itself is read: the text level resets to 0 and the 77 coins stay.
    std::ofstream(LastPath(), std::ios::binary) << good.substr(0, 20);
    DataManager& data = Start();
    EXPECT_EQ(data.PlayerData().Level, 0);
    EXPECT_EQ(data.PlayerData().GetItemSaveByItemId(ItemID::COIN).amount, 77);
    EXPECT_EQ(Text(dataDir / "GameData.dat.bad"), partial);
}

// The twin with level 42 is still there, but it only stands in for a damaged record; with no
// record at all the game starts new at level 0.
TEST_F(LastGoodGenerationTest, ARemovedRecordIsNotBroughtBack) {
    fs::remove(SavePath());
    DataManager& data = Start();
    EXPECT_EQ(data.PlayerData().Level, 0);
}

}  // namespace
