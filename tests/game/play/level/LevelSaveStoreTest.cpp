/*
 * Checks how a level in progress is saved and resumed: a live level and a hero state become a
 * record, the record becomes a file, and a second store on the same path reads it back. The
 * fixture supplies the level and the hero, and its store reads the file at the first request
 * rather than when it is made, so a test can plant a file first. The later tests plant damaged,
 * partly wrong or oversized files and check what is dropped, refused or kept aside under a .bad
 * name. The last test needs no store and compares record text with its rewritten form.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"
#include "game/play/level/LevelSaveStore.h"
#include "tests/game/play/level/LevelFixture.h"

namespace {

class LevelSaveStoreTest : public LevelFixture {
  protected:
    // Must match the path the store uses itself, since the tests both read its output here and
    // plant files here for it to load.
    std::filesystem::path SavePath() const { return dataDir / LevelSaveStore::FILE_NAME; }
    // One row of three rooms with the hero in the last, so the hero's cell has index 2 in every
    // record made from it. Its room holds two more characters, which shows where the hero goes
    // among them.
    LevelGame* ThreeRooms() {
        LevelGame* level =
            Place(Layout({{Cell(1, {{CharID::ENEMY0_0, 4}}), Cell(1, {{CharID::COIN, 2}}),
                           Cell(1, {{CharID::HERO, 12}, {CharID::ENEMY1_0, 8}, {CharID::COIN, 3}})}}));
        level->LoadDataBase();
        return level;
    }
    // Two stacks in the bag and finished left false, so a save made with this state is one that
    // can be resumed.
    static LevelSaveStore::HeroState Hero() {
        return {ItemID::Skin_04,
                CharID::WEAPON02_1,
                {CharStack(CharID::ITEMKEY, 1), CharStack(CharID::GEM, 3)},
                false};
    }
    LevelSaveStore store;
};

TEST_F(LevelSaveStoreTest, SnapshotPutsTheHeroFirstInItsRoom) {
    LevelGame* level = ThreeRooms();
    level->GetRoomByIndex({1, 0})->SetUnLock(true);
    level->GetRoomByIndex({2, 0})->SetUnLock(true);
    store.CreateLevelSave(level, 5, Hero());
    const LevelGameSave& save = store.LevelSave();
    EXPECT_EQ(save.Level, 5);
    ASSERT_EQ(save.LstCellData.size(), 3u);
    EXPECT_EQ(save.LstCellData[0].lstCharData, std::vector<CharData>{CharData(CharID::ENEMY0_0, 4)});
    // In the live level the hero does not count as a character of its room, whose face is the
    // enemy of 8, so the snapshot has to add the hero back. Loading relies on finding it in this
    // cell.
    EXPECT_EQ(save.LstCellData[2].lstCharData,
              (std::vector<CharData>{{CharID::HERO, 12}, {CharID::ENEMY1_0, 8}, {CharID::COIN, 3}}));
    // Only rooms opened by hand above are listed, as x and y; the hero's own room gets no entry
    // unless it is unlocked like the others.
    EXPECT_EQ(save.lstRoomUnLock, (std::vector<Vector2Int>{{1, 0}, {2, 0}}));
    EXPECT_EQ(save.SkinID, ItemID::Skin_04);
    EXPECT_EQ(save.WeaponID, CharID::WEAPON02_1);
    EXPECT_EQ(save.lstItemBag.size(), 2u);
}

TEST_F(LevelSaveStoreTest, FileRoundTripIsOneLineAndResumesTheSameRooms) {
    LevelGame* level = ThreeRooms();
    ASSERT_TRUE(store.SaveGameLevelSave(level, 5, Hero()));
    const std::string text = *engine::FileUtil::ReadAll(SavePath());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this prefix. It pins the order of the keys as well as their values.
    EXPECT_EQ(
        text.rfind(
            "{\"Level\":5,\"LstCellData\":[{\"type\":1,\"lstCharData\":[{\"charID\":100,\"power\":4}]}", 0),
        0u);
    // A new store has nothing in memory, so equality here proves that the file alone carries the
    // whole record.
    LevelSaveStore reader;
    EXPECT_EQ(reader.LevelSave(), store.LevelSave());
    LevelGame* again = Place(level->levelData.ToJson());
    // Takes the place of LoadDataBase: the layout gives the rooms, and the record gives what
    // stands in them.
    again->LoadDataSave(reader.LevelSave());
    EXPECT_EQ(again->LstRoom()[2]->CharFace()->Power(), 8);
    EXPECT_EQ(heroes.back()->Power(), 12);
}

TEST_F(LevelSaveStoreTest, FinishedHeroInvalidatesAndNoHeroWritesNothing) {
    LevelGame* level = ThreeRooms();
    // Without a hero the save returns false before any file exists, so a caller must not take the
    // call itself as proof of a save.
    EXPECT_FALSE(store.SaveGameLevelSave(level, 5, std::nullopt));
    EXPECT_FALSE(engine::FileUtil::Exists(SavePath()));
    store.SaveGameLevelSave(level, 5, Hero());
    LevelSaveStore::HeroState dead = Hero();
    dead.finished = true;
    engine::LogCapture log;
    // A finished hero still causes a write and a true result. Level becomes -1, which marks the
    // record as nothing to resume, while the three cells of the earlier save stay.
    ASSERT_TRUE(store.SaveGameLevelSave(level, 5, dead));
    EXPECT_TRUE(log.Contains("[DATA] Write file LevelSave completed.\n <path>: " + SavePath().string()));
    LevelSaveStore reader;
    EXPECT_EQ(reader.LevelSave().Level, -1);
    EXPECT_EQ(reader.LevelSave().LstCellData.size(), 3u) << "the rest is left as it was";
}

TEST_F(LevelSaveStoreTest, MissingOrBrokenFileGivesNothingToResume) {
    engine::LogCapture log;
    EXPECT_EQ(store.LevelSave().Level, -1);
    EXPECT_TRUE(log.Contains("[DATA] Read file no found.\n <path>: " + SavePath().string()));
    std::filesystem::create_directories(dataDir);
    // The text stops in the middle of a key, so it cannot be parsed. The temporary stream closes
    // at the end of the statement, which puts the bytes on disk before the reader opens the file.
    std::ofstream(SavePath()) << "{\"Level\":5,\"LstCellData\":[{\"type\":1,\"lst";
    LevelSaveStore reader;
    EXPECT_EQ(reader.LevelSave().Level, -1);
    EXPECT_TRUE(engine::FileUtil::Exists(dataDir / "GameLevelSave.dat.bad"));
}

TEST_F(LevelSaveStoreTest, BadValuesAreDroppedOrDefaulted) {
    // Each list mixes one good entry with one bad one. WeaponID 100 is the number of an enemy, so
    // it is a known character but no weapon, and it falls back to NONE.
    const auto doc = nlohmann::json::parse(R"({"Level": 2, "LstCellData": [7, {"type": 1, "lstCharData":
        [{"charID": 900, "power": 1}, {"charID": 2, "power": 6}]}], "SkinID": 2, "WeaponID": 100,
        "lstItemBag": [{"charID": 55, "amount": 1}, {"charID": "key"}], "lstRoomUnLock": [{"x": 1, "y": 0}, 3]})");
    LevelGameSave save = LevelGameSave::FromJson(doc);
    EXPECT_EQ(save.Level, 2);
    // The 7 becomes an empty cell instead of vanishing; if it were removed, the coin of the second
    // cell would move into the first room.
    ASSERT_EQ(save.LstCellData.size(), 2u) << "cells are positional";
    EXPECT_TRUE(save.LstCellData[0].lstCharData.empty());
    EXPECT_EQ(save.LstCellData[1].lstCharData, std::vector<CharData>{CharData(CharID::COIN, 6)});
    EXPECT_EQ(save.SkinID, ItemID::NONE);
    EXPECT_EQ(save.WeaponID, CharID::NONE);
    EXPECT_EQ(save.lstItemBag, std::vector<CharStack>{CharStack(CharID::ITEMKEY, 1)});
    EXPECT_EQ(save.lstRoomUnLock, std::vector<Vector2Int>{Vector2Int(1, 0)});
}

TEST_F(LevelSaveStoreTest, ARecordReadOnlyInPartIsKeptAsideBeforeItIsReplaced) {
    // A bad Level drops the level in progress; the file as it was must survive the next write.
    const std::string original =
        R"({"Level": "5", "LstCellData": [{"type": 1, "lstCharData": [{"charID": 1, "power": 9}]}]})";
    // Written before the store's first read. Level is text here instead of a number, so it falls
    // back to -1 while the one cell still loads.
    std::ofstream(SavePath()) << original;
    engine::LogCapture log;
    EXPECT_EQ(store.LevelSave().Level, -1);
    EXPECT_EQ(store.LevelSave().LstCellData.size(), 1u) << "the good parts are read";
    EXPECT_TRUE(store.Write());
    // value_or turns a missing copy into an empty string, so the comparison fails cleanly instead
    // of reading an empty optional.
    EXPECT_EQ(engine::FileUtil::ReadAll(dataDir / "GameLevelSave.dat.bad").value_or(""), original);
    EXPECT_TRUE(log.Contains("could not be read; the file as it was is kept as"));
}

TEST_F(LevelSaveStoreTest, AWholeRecordIsNotCopiedAside) {
    ASSERT_TRUE(store.SaveGameLevelSave(ThreeRooms(), 5, Hero()));
    LevelSaveStore reader;
    EXPECT_EQ(reader.LevelSave().Level, 5);
    EXPECT_FALSE(engine::FileUtil::Present(dataDir / "GameLevelSave.dat.bad"));
}

TEST_F(LevelSaveStoreTest, AFlippedByteStartsFromTheLastGoodGeneration) {
    ASSERT_TRUE(store.SaveGameLevelSave(ThreeRooms(), 5, Hero()));
    std::string text = *engine::FileUtil::ReadAll(SavePath());
    // Each save also leaves the same text under the .last name, and that copy is what the reader
    // falls back on below.
    EXPECT_EQ(engine::FileUtil::ReadAll(dataDir / "GameLevelSave.dat.last").value_or(""), text);
    // The byte 0xff never occurs in valid UTF-8, so parsing fails wherever the middle of the text
    // happens to fall.
    text[text.size() / 2] = '\xff';
    // Binary mode keeps the bytes exact on every platform, as the .bad copy is compared with this
    // text.
    std::ofstream(SavePath(), std::ios::binary) << text;
    engine::LogCapture log;
    LevelSaveStore reader;
    EXPECT_EQ(reader.LevelSave(), store.LevelSave());
    EXPECT_EQ(engine::FileUtil::ReadAll(dataDir / "GameLevelSave.dat.bad").value_or(""), text);
    EXPECT_TRUE(log.Contains("starting from its last good copy"));
}
// Records larger than any level file may be are refused whole, before a room is built from them.
struct OversizedCase {
    const char* name;
    size_t rooms;
    // Counted without the hero, who is added in front: 32 here means 33 entries in the cell, which
    // is still accepted, and 33 means 34, which is refused.
    size_t charsInFirstRoom;
    size_t unlocked;
    bool refused;
};

class LevelSaveLimitsTest : public LevelSaveStoreTest, public testing::WithParamInterface<OversizedCase> {};

TEST_P(LevelSaveLimitsTest, RefusedBeyondTheLevelFileLimits) {
    const OversizedCase& c = GetParam();
    nlohmann::json cells = nlohmann::json::array();
    for (size_t r = 0; r < c.rooms; ++r) {
        nlohmann::json chars = nlohmann::json::array();
        if (r == 0) {
            chars.push_back({{"charID", 1}, {"power", 5}});
            for (size_t i = 0; i < c.charsInFirstRoom; ++i) chars.push_back({{"charID", 100}, {"power", 1}});
        }
        // Rooms after the first get an empty array, not null, so size is the only thing that can
        // be wrong with the record.
        cells.push_back({{"type", 1}, {"lstCharData", chars}});
    }
    nlohmann::json unlocked = nlohmann::json::array();
    // The same position is repeated, so the limit applies to the number of entries and not to the
    // number of different rooms.
    for (size_t i = 0; i < c.unlocked; ++i) unlocked.push_back({{"x", 0}, {"y", 0}});
    const std::string text =
        nlohmann::json{{"Level", 3}, {"LstCellData", cells}, {"lstRoomUnLock", unlocked}}.dump();
    std::ofstream(SavePath()) << text;
    engine::LogCapture log;
    const LevelGameSave& save = store.LevelSave();
    EXPECT_EQ(save.Level, c.refused ? -1 : 3) << c.name;
    EXPECT_EQ(engine::FileUtil::Present(dataDir / "GameLevelSave.dat.bad"), c.refused) << c.name;
    if (c.refused) {
        // Unlike a record with one bad value, an oversized one keeps none of its parts.
        EXPECT_TRUE(save.LstCellData.empty());
        EXPECT_TRUE(log.Contains("larger than a level can be")) << c.name;
        EXPECT_EQ(engine::FileUtil::ReadAll(dataDir / "GameLevelSave.dat.bad").value_or(""), text);
    }
}

// The cases sit on both sides of each limit: 512 rooms and 512 unlocked entries pass, 513 of
// either is refused.
INSTANTIATE_TEST_SUITE_P(Sizes, LevelSaveLimitsTest,
                         testing::Values(OversizedCase{"largest level", 512, 32, 512, false},
                                         OversizedCase{"ten thousand in a room", 3, 10000, 0, true},
                                         OversizedCase{"one too many in a room", 3, 33, 0, true},
                                         OversizedCase{"too many rooms", 513, 0, 0, true},
                                         OversizedCase{"too many unlocked", 3, 0, 513, true}),
                         [](const auto& naming) {
                             // Test names allow no spaces, so "largest level" becomes
                             // "largest_level"; the names must stay different after the change.
                             std::string n = naming.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

}  // namespace

namespace {

// Files as earlier versions wrote them, and as damaged ones come: each reads, and writes back as the
// text it should be (an old file unchanged).
struct OldFile {
    const char* name;
    const char* text;
    // Null when the record must be written back exactly as it was read.
    const char* written;
    size_t cells;
};

}  // namespace

TEST(LevelSaveFormat, OldFilesReadAndWriteBackAsTheyWere) {
    const std::vector<OldFile> files = {
        {"a file from before the completion field",
         R"({"Level":3,"LstCellData":[{"type":1,"lstCharData":[{"charID":1,"power":12}]},{"type":1,"lstCharData":[{"charID":200,"power":0}]}],"SkinID":13,"WeaponID":10,"lstItemBag":[{"charID":55,"amount":1}],"lstRoomUnLock":[{"x":1,"y":0}]})",
         nullptr, 2},
        {"a freed princess carries the field",
         R"({"Level":3,"LstCellData":[{"type":1,"lstCharData":[{"charID":1,"power":12},{"charID":200,"power":0,"complete":true}]}],"SkinID":0,"WeaponID":0,"lstItemBag":[],"lstRoomUnLock":[]})",
         nullptr, 1},
        {"a false completion is not written",
         R"({"Level":3,"LstCellData":[{"type":1,"lstCharData":[{"charID":200,"power":0,"complete":false}]}],"SkinID":0,"WeaponID":0,"lstItemBag":[],"lstRoomUnLock":[]})",
         R"({"Level":3,"LstCellData":[{"type":1,"lstCharData":[{"charID":200,"power":0}]}],"SkinID":0,"WeaponID":0,"lstItemBag":[],"lstRoomUnLock":[]})",
         1},
        {"a completion that is no flag reads as not complete",
         R"({"Level":3,"LstCellData":[{"type":1,"lstCharData":[{"charID":200,"power":0,"complete":"yes"}]}]})",
         R"({"Level":3,"LstCellData":[{"type":1,"lstCharData":[{"charID":200,"power":0}]}],"SkinID":0,"WeaponID":0,"lstItemBag":[],"lstRoomUnLock":[]})",
         1},
        {"a broken cell keeps its place, empty",
         R"({"Level":3,"LstCellData":[{"type":1,"lstCharData":[{"charID":100,"power":4}]},7,{"type":1,"lstCharData":"x"},{"type":1,"lstCharData":[{"charID":1,"power":9}]}]})",
         R"({"Level":3,"LstCellData":[{"type":1,"lstCharData":[{"charID":100,"power":4}]},{"type":1,"lstCharData":[]},{"type":1,"lstCharData":[]},{"type":1,"lstCharData":[{"charID":1,"power":9}]}],"SkinID":0,"WeaponID":0,"lstItemBag":[],"lstRoomUnLock":[]})",
         4},
        {"missing keys keep a new record's values", R"({"LstCellData":[]})",
         R"({"Level":-1,"LstCellData":[],"SkinID":0,"WeaponID":0,"lstItemBag":[],"lstRoomUnLock":[]})", 0},
    };
    for (const OldFile& f : files) {
        SCOPED_TRACE(f.name);
        const LevelGameSave save = LevelGameSave::FromJson(nlohmann::json::parse(f.text));
        EXPECT_EQ(save.LstCellData.size(), f.cells);
        // Compares text, not values, so the order of keys and the leaving out of a false
        // "complete" count too. Changing either would alter files that players already have.
        EXPECT_EQ(save.ToJson().dump(), f.written ? f.written : f.text);
        EXPECT_EQ(LevelGameSave::FromJson(nlohmann::json::parse(save.ToJson().dump())), save) << "read back";
    }
}
