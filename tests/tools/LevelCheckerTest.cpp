/*
 * Tests the level checker from single layouts up to whole folders. Small castles written in
 * notation go through Validate for faults of layout and through Check for a verdict with its
 * figures. Files written to a temporary folder go through CheckFolder, whose printed report is
 * searched for each file's reason. The last two tests cover the JSON form itself: a round trip
 * that must lose nothing, and randomly damaged text that must end in a refusal or a verdict.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/CellType.h"
#include "tests/game/rules/LevelNotation.h"
#include "tools/levels/LevelChecker.h"

using namespace levels;

namespace {

// Matches part of a message, so a test does not depend on the full wording, the order of the
// errors or other errors beside it. An empty list gives false.
bool HasError(const std::vector<std::string>& errors, const std::string& fragment) {
    for (const std::string& e : errors) {
        if (e.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::string Join(const std::vector<std::string>& errors) {
    std::string out;
    for (const std::string& e : errors) out += e + "; ";
    return out;
}

// One faulty castle: its win condition, its rows from top to bottom, and a piece of the message it
// must raise.
struct FaultCase {
    const char* name;
    int codition;
    std::vector<std::vector<std::string>> rows;
    const char* fragment;
};

class LayoutFaults : public ::testing::TestWithParam<FaultCase> {};

}  // namespace

// Only the expected fault is looked for, because one bad layout may raise several. The joined list
// is printed when it is absent.
TEST_P(LayoutFaults, AreNamed) {
    LevelChecker checker(DefaultCatalog());
    auto errors = checker.Validate(Castle(GetParam().codition, GetParam().rows));
    EXPECT_TRUE(HasError(errors, GetParam().fragment)) << GetParam().name << ": " << Join(errors);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LayoutFaults,
    ::testing::Values(
        FaultCase{"no hero", 0, {{"|E1", "|E2"}}, "0 heroes"},
        FaultCase{"two heroes", 0, {{"|H5", "|H5 E1"}}, "2 heroes"},
        FaultCase{"big room missing a quarter", 0, {{"[", "]"}, {"|H5", "}E1"}}, "incomplete"},
        FaultCase{"stray quarter", 0, {{"|H5", "]", "|E1"}}, "incomplete"},
        FaultCase{"room cut off", 0, {{"|H5", ".", "|E1"}}, "never be unlocked"},
        FaultCase{"boss level without a boss", 1, {{"|H5", "|E1"}}, "nothing to win"},
        FaultCase{"princess level without princess", 2, {{"|H5", "|K"}}, "nothing to win"},
        FaultCase{"princess without a key", 2, {{"|H5", "|P"}}, "fewer keys"},
        FaultCase{"something behind a princess", 2, {{"|H5", "|K", "|P E1"}}, "out of reach"},
        FaultCase{"multiplier of zero", 0, {{"|H5", "|M0 E1"}}, "divides by zero"},
        FaultCase{"harmless trap", 0, {{"|H5", "|T3 E1"}}, "negative power"},
        FaultCase{"enemy without power", 0, {{"|H5", "|E0"}}, "power of 1"},
        FaultCase{"grid too wide", 0, {{"|H5", "|E1", ".", ".", ".", ".", ".", ".", "."}}, "legibly"}),
    [](const auto& param) {
        // Test names may hold only letters, digits and underscores, so "no hero" becomes
        // "no_hero". The cast matters because isalnum is undefined for negative values other than
        // EOF. Names that differ only in punctuation would collide.
        std::string n = param.param.name;
        for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

TEST(LevelChecker, CharactersOnACellWithoutRoomAreRejected) {
    LevelModel m = Castle(0, {{"|H5", "|E1"}, {".", "#"}});
    // The notation gives this cell no room, so the character is added to the model directly.
    m.MutableCell(1, 1)->chars.push_back({100, 1});
    LevelChecker checker(DefaultCatalog());
    EXPECT_TRUE(HasError(checker.Validate(m), "holds characters but no room"));
}

TEST(LevelChecker, UnknownCharacterIsRejected) {
    LevelModel m = Castle(0, {{"|H5", "|E1"}, {"|E1", "|E1"}});
    // Breaks one character of an otherwise plain castle, so the message must carry the id 77.
    m.MutableCell(1, 0)->chars[0].charID = 77;
    LevelChecker checker(DefaultCatalog());
    EXPECT_TRUE(HasError(checker.Validate(m), "unknown character 77"));
}

// A winning order exists: 10 beats 5 and becomes 15, then beats 14 for 29, 20 for 49 and 30 for
// 79. Going for the 14 first loses.
TEST(LevelChecker, AGoodLevelPassesAndIsSolved) {
    LevelChecker checker(DefaultCatalog());
    LevelReport r = checker.Check(Castle(0, {{"|E14", "|H10", "|E5"}, {"|E30", "|E20", "|T-4"}}), "x.json");
    EXPECT_TRUE(r.errors.empty()) << Join(r.errors);
    EXPECT_TRUE(r.solvable);
    EXPECT_EQ(r.rooms, 6);
    // The hero is not counted here, though his room is among the six: four enemies and one trap
    // remain.
    EXPECT_EQ(r.characters, 5);
    EXPECT_GT(r.lineLength, 0);
    EXPECT_GE(r.losingFirstMoves, 1);
}

// The same castle with the 5 raised to 50. Each enemy now outranks the hero's 10, and the trap can
// only lower it, so no order of moves wins.
TEST(LevelChecker, UnsolvableLevelFailsWithAReason) {
    LevelChecker checker(DefaultCatalog());
    LevelReport r = checker.Check(Castle(0, {{"|E14", "|H10", "|E50"}, {"|E30", "|E20", "|T-4"}}), "x.json");
    EXPECT_FALSE(r.solvable);
    EXPECT_TRUE(HasError(r.errors, "no winning line"));
}

// Gives each test an empty folder named after the test itself, so the tests of this suite do not
// share files.
class LevelFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("levels-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, since a stray file would change the counts
        // in the report.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the checker opens it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    std::filesystem::path dir;
};

// One sound file and three different faults in one folder: the checker has to carry on after a
// failure and give each file its own reason.
TEST_F(LevelFolder, NamesEveryFailingFileAndWhy) {
    LevelModel good = Castle(0, {{"|E14", "|H10", "|E5"}, {"|E30", "|E20", "|T-4"}});
    good.level = 1;
    Write("001.json", good.ToJson());
    // The castle is still good, but it now says level 3 inside a file named 002.
    good.level = 3;
    Write("002.json", good.ToJson());
    Write("003.json", "{\"level\": 3, \"lstLevelRow\": [");
    // The first row has two cells and the second only one.
    Write("004.json",
          "{\"level\": 4, \"lstLevelRow\": [{\"lstCellLevel\": [{}, {}]}, {\"lstCellLevel\": [{}]}]}");
    std::ostringstream out;
    LevelChecker checker(DefaultCatalog());
    EXPECT_FALSE(checker.CheckFolder(dir, out, false));
    const std::string text = out.str();
    EXPECT_EQ(text.find("FAIL 001.json"), std::string::npos) << text;
    EXPECT_NE(text.find("FAIL 002.json: file name says level 2"), std::string::npos) << text;
    EXPECT_NE(text.find("FAIL 003.json: malformed JSON"), std::string::npos) << text;
    EXPECT_NE(text.find("FAIL 004.json: grid is not rectangular"), std::string::npos) << text;
    EXPECT_NE(text.find("4 levels, 1 passed, 3 failed"), std::string::npos) << text;
}

TEST_F(LevelFolder, RoundTripsThroughTheWriter) {
    LevelModel m = Castle(2, {{"[", "]", "|K"}, {"{", "}H7 A2", "|P"}});
    // Both 2.5 and -1 are exact in binary, so writing and reading them brings no rounding into the
    // comparison.
    m.adsSlots.push_back({1, 2.5f, -1.0f});
    std::string error;
    auto back = LevelModel::Parse(m.ToJson(), error);
    ASSERT_TRUE(back) << error;
    // Comparing the two texts covers each field the writer puts out. The checks after it look at
    // the parsed values themselves.
    EXPECT_EQ(back->ToJson(), m.ToJson());
    // Cell (1,1) is the quarter written with "}", and it is the one that holds the big room's
    // characters.
    EXPECT_EQ(back->CellType(1, 1), BIG_BR);
    EXPECT_EQ(back->Cell(1, 1)->chars.size(), 2u);
    EXPECT_EQ(back->adsSlots.size(), 1u);
}

TEST(LevelModel, DamagedFilesNeverCrashTheChecker) {
    // Byte flips, cut-offs and stray digits over a real level: every outcome is a verdict.
    std::string error;
    auto model =
        LevelModel::Load(std::filesystem::path(PARAPET_SOURCE_DIR) / "assets/LevelGames/005.json", error);
    ASSERT_TRUE(model) << error;
    const std::string original = model->ToJson();
    // A fixed seed gives the same edits on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    LevelChecker checker(DefaultCatalog());
    int parsed = 0;
    for (int i = 0; i < 1500; ++i) {
        std::string text = original;
        // One to four edits. Each removes at most 8 characters, so no more than 32 can go, and a
        // level's text stays far from empty, as the modulo below needs.
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = rng() % text.size();
            switch (rng() % 3) {
                case 0:
                    // The set has 18 characters, mostly digits and JSON punctuation, which keeps
                    // many damaged texts close to valid.
                    text[at] = "0123456789-,[]{}\" "[rng() % 18];
                    break;
                case 1:
                    // A count that runs past the end is cut to what is left, so this also shortens
                    // the tail.
                    text.erase(at, 1 + rng() % 8);
                    break;
                default:
                    // Inserts a number from -100 to 99, which can lengthen a value or split a
                    // token.
                    text.insert(at, std::to_string(static_cast<int>(rng() % 200) - 100));
                    break;
            }
        }
        auto damaged = LevelModel::Parse(text, error);
        // A refusal by the parser is a valid outcome; only texts that still parse go on to the
        // checker.
        if (!damaged) continue;
        ++parsed;
        LevelReport r = checker.Check(*damaged, "damaged.json");
        // A level without a winning line must come with at least one error.
        EXPECT_TRUE(r.solvable || !r.errors.empty());
    }
    // Guards against a run in which each text was refused and the checker was never reached.
    EXPECT_GT(parsed, 0);
}
