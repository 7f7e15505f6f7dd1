/*
 * Exercises the store that keeps player-made castles as JSON level files, from saving and listing
 * to the refusal of files it cannot use. Save fills in the id of the CastleInfo it is given, and
 * saving with that id again overwrites the castle. Names live apart from the castles in an index
 * file, so the tests can spoil either one alone. Read and Load answer failure with an empty
 * optional.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/FileUtil.h"
#include "game/meta/CastleStore.h"
#include "game/rules/CastleDraft.h"
#include "tests/support/EngineFixture.h"

namespace {
class CastleStoreTest : public testing_support::EngineFixture {
  protected:
    // The power is the only thing that differs between two models, so it tells which save a file
    // came from.
    static levels::LevelModel Model(int power) {
        levels::LevelModel m = levels::CastleDraft::Blank(3, 2);
        m.MutableCell(1, 1)->chars.push_back({100, power});
        return m;
    }
    // Goes round Save to plant files with arbitrary content. The folder is created first because
    // an ofstream does not create directories.
    static void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(CastleStore::Folder());
        std::ofstream(CastleStore::Folder() / name) << text;
    }
};

TEST_F(CastleStoreTest, SavesListsLoadsAndRemoves) {
    EXPECT_TRUE(CastleStore::List().empty());
    // The padding and the control character must both be gone from the listed name. The sizes are
    // passed as 0 and come back as 3 by 2, taken from the model.
    CastleInfo a{"", "  My Keep\x01  ", 0, 0, true, 3};
    std::string error;
    ASSERT_TRUE(CastleStore::Save(a, Model(5), error)) << error;
    EXPECT_EQ(a.id, "castle-1");
    CastleInfo b{"", "Second", 0, 0, false, 0};
    ASSERT_TRUE(CastleStore::Save(b, Model(7), error)) << error;
    EXPECT_EQ(b.id, "castle-2");
    std::vector<CastleInfo> list = CastleStore::List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "My Keep");
    EXPECT_TRUE(list[0].proven);
    EXPECT_EQ(list[0].moves, 3);
    EXPECT_EQ(list[0].cols, 3);
    EXPECT_EQ(list[0].rows, 2);
    EXPECT_FALSE(list[1].proven);
    // The file is a level file of the campaign's format, level 0.
    std::optional<levels::LevelModel> file =
        levels::LevelModel::Load(CastleStore::Folder() / "castle-1.json", error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->level, 0);
    EXPECT_EQ(file->ToJson(), Model(5).ToJson());
    // Saving again under the same id replaces it.
    a.name = "Renamed";
    ASSERT_TRUE(CastleStore::Save(a, Model(6), error));
    list = CastleStore::List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Renamed");
    EXPECT_EQ(CastleStore::Load("castle-1", error)->Cell(1, 1)->chars[0].power, 6);
    EXPECT_TRUE(CastleStore::Remove("castle-1"));
    list = CastleStore::List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "Second");
    // An id that leads out of the castle folder loads nothing.
    EXPECT_FALSE(CastleStore::Load("../GameData", error));
}

TEST_F(CastleStoreTest, BadFilesAreLeftOutWithTheirReason) {
    std::string error;
    CastleInfo good{"", "Good", 0, 0, false, 0};
    ASSERT_TRUE(CastleStore::Save(good, Model(5), error));
    levels::LevelModel noHero = Model(5);
    // Cell (0, 1) is where the blank castle has its hero; emptying it breaks the rule of one hero.
    noHero.MutableCell(0, 1)->chars.clear();
    std::string deep(100, '[');
    struct Case {
        std::string file;
        std::string text;
        std::string reason;
    } cases[] = {
        {"castle-10.json", "{not json", "not valid JSON"},
        {"castle-11.json", "[1, 2]", "not a JSON object"},
        {"castle-12.json", deep, "deep"},
        {"castle-13.json", std::string(CastleStore::MAX_FILE_BYTES + 1, ' '), "large"},
        {"castle-14.json", noHero.ToJson(), "one hero"},
        {"castle-15.json", levels::CastleDraft::Blank(8, 8).ToJson(), "nothing"},
    };
    for (const Case& c : cases) Write(c.file, c.text);
    std::filesystem::create_directories(CastleStore::Folder() / "castle-16.json");
    for (const Case& c : cases) {
        const std::optional<levels::LevelModel> m = CastleStore::Read(CastleStore::Folder() / c.file, error);
        // Here "nothing" is no error text but the mark of the one case that must load.
        if (c.reason == "nothing") {
            EXPECT_TRUE(m) << error;  // a castle with nothing to win is a castle still; its proof says so
            continue;
        }
        EXPECT_FALSE(m) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
    EXPECT_FALSE(CastleStore::Read(CastleStore::Folder() / "castle-16.json", error)) << "a folder is no file";
    const std::vector<CastleInfo> list = CastleStore::List();
    // The two are the saved castle and castle-15, which is listed although it was never saved
    // through the store.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Good");
    // A broken index loses only the names.
    std::ofstream(engine::DataFolder::File(CastleStore::INDEX)) << "{oops";
    ASSERT_EQ(CastleStore::List().size(), 2u);
    // With the index unreadable, a castle's id stands in for its name.
    EXPECT_EQ(CastleStore::List()[0].name, "castle-1");
}

}  // namespace
