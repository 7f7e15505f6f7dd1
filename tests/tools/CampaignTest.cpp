/*
 * Holds the sixty shipped levels and the character catalogue to what the campaign promises. The
 * levels are loaded once for the suite and read by number after that, and each test builds its own
 * rules or checker over them. Some tests run the checker over levels, others replay fixed moves
 * through the solver on castles known by number or shape, and one scans the whole run of levels
 * for its teaching order. A level that cannot be loaded is reported and leaves an empty model in
 * its place, so the numbering still holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "game/data/CharID.h"
#include "game/play/level/LevelCatalog.h"
#include "game/rules/CellType.h"
#include "tools/levels/LevelChecker.h"

using namespace levels;

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path dir =
        std::filesystem::path(PARAPET_SOURCE_DIR) / "assets" / "LevelGames";
    return dir;
}

// Pads the number to three digits, so 5 reads 005.json. A failed load is a non-fatal failure and
// returns an empty model, which keeps one entry per number for the suite's list.
LevelModel Load(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.json", n);
    std::string error;
    auto model = LevelModel::Load(Folder() / name, error);
    EXPECT_TRUE(model) << name << ": " << error;
    return model ? *model : LevelModel{};
}

// The catalogue the game loads, over the built-in defaults.
CharCatalog ShippedCatalog() {
    return GameCatalog(std::filesystem::path(PARAPET_SOURCE_DIR) / "assets" / "Chars");
}

class Campaign : public ::testing::Test {
  protected:
    // Runs once, before the suite's first test. The order of loading fixes the index, so no number
    // may be skipped here.
    static void SetUpTestSuite() {
        for (int n = 1; n <= 60; ++n) levels().push_back(Load(n));
    }
    static std::vector<LevelModel>& levels() {
        static std::vector<LevelModel> all;
        return all;
    }
    // The number must lie between 1 and 60: level 1 is at index 0, and the index is not checked.
    static const LevelModel& Level(int n) { return levels()[static_cast<size_t>(n - 1)]; }
};

std::vector<std::pair<int, int>> RoomIndexes(const LevelRules& rules) {
    std::vector<std::pair<int, int>> out;
    for (const RoomInfo& r : rules.Rooms()) out.emplace_back(r.x, r.y);
    return out;
}

}  // namespace

// Fills a default-constructed catalogue from the files alone and compares it with the built-in
// defaults, so a default that drifts from the shipped data shows up by name.
TEST(CharCatalog, DefaultsMatchTheGameCatalogue) {
    CharCatalog empty;
    const std::filesystem::path dir = std::filesystem::path(PARAPET_SOURCE_DIR) / "assets" / "Chars";
    ASSERT_GT(empty.LoadFrom(dir, &TemplateCharID), 0) << dir;
    for (const auto& [id, name] : kCharIDNames) {
        // An id the files do not describe has no kind to compare. The check after the loop pins
        // one id that has to be known.
        if (id == CharID::NONE || empty.Kind(ToInt(id)) == CharKind::UNKNOWN) continue;
        EXPECT_EQ(ToString(DefaultCatalog().Kind(ToInt(id))), ToString(empty.Kind(ToInt(id)))) << name;
    }
    EXPECT_EQ(empty.Kind(ToInt(CharID::ENEMY9_0)), CharKind::BOSS);
}

TEST_F(Campaign, EveryLevelPassesTheChecker) {
    std::ostringstream out;
    LevelChecker checker(ShippedCatalog());
    EXPECT_TRUE(checker.CheckFolder(Folder(), out, false)) << out.str();
    // The summary is checked too, because a passing verdict alone does not say how many levels
    // were seen.
    EXPECT_NE(out.str().find("60 levels, 60 passed"), std::string::npos) << out.str();
}

TEST_F(Campaign, FirstTutorialCastle) {
    LevelRules rules(Level(1), DefaultCatalog());
    // Pairs are (x, y) and come row by row: both rooms of row 0, then both of row 1.
    EXPECT_EQ(RoomIndexes(rules), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(rules.HeroRoom(), rules.RoomByIndex(0, 1));
    // Drop into (1,1), tap (1,0), swipe right to (2,0): each clears its room, the last wins.
    auto trace =
        LevelSolver(rules).Trace({rules.RoomByIndex(1, 1), rules.RoomByIndex(1, 0), rules.RoomByIndex(2, 0)});
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0].result, StepResult::ALIVE);
    EXPECT_EQ(trace[1].result, StepResult::ALIVE);
    EXPECT_EQ(trace[2].result, StepResult::WON);
    for (const RoomInfo& room : rules.Rooms()) EXPECT_LE(room.chars.size(), 1u);
}

TEST_F(Campaign, ShowcaseCastle) {
    LevelRules rules(Level(2), DefaultCatalog());
    for (auto [x, y] : std::vector<std::pair<int, int>>{{6, 1}, {3, 6}, {3, 7}, {3, 8}}) {
        // A negative result means there is no room at that place.
        EXPECT_GE(rules.RoomByIndex(x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(rules.HeroRoom(), rules.RoomByIndex(3, 8));
}

// Finds the castle by its shape, not its number. Each level that matches is replayed, and at least
// one must match.
TEST_F(Campaign, SecondTutorialCastle) {
    int found = 0;
    for (int n = 1; n <= 60; ++n) {
        LevelRules rules(Level(n), DefaultCatalog());
        const int r0 = rules.RoomByIndex(2, 8), r1 = rules.RoomByIndex(2, 9), r2 = rules.RoomByIndex(3, 9);
        // Skipping negative indexes here also keeps the casts to size_t below in range.
        if (r0 < 0 || r1 < 0 || r2 < 0 || rules.HeroRoom() != r0) continue;
        found = n;
        // Drop into (2,9), then tap (3,9): each move clears its room.
        auto trace = LevelSolver(rules).Trace({r1, r2});
        ASSERT_EQ(trace.size(), 2u);
        EXPECT_EQ(trace[1].result, StepResult::ALIVE);
        EXPECT_EQ(rules.Rooms()[static_cast<size_t>(r1)].chars.size(), 1u);
        EXPECT_EQ(rules.Rooms()[static_cast<size_t>(r2)].chars.size(), 1u);
    }
    EXPECT_GT(found, 0);
}

TEST_F(Campaign, IntroducesOneIdeaAtATime) {
    // The first level holding each kind, in teaching order.
    std::map<std::string, int> first;
    // An existing entry is left alone, and levels are visited in rising order, so the number kept
    // is the lowest.
    auto note = [&](const std::string& what, int n) { first.try_emplace(what, n); };
    for (int n = 1; n <= 60; ++n) {
        const LevelModel& m = Level(n);
        note("condition " + std::to_string(m.codition), n);
        for (const CellEntry& cell : m.cells) {
            if (cell.type == BIG_BR) note("big", n);
            for (const CharEntry& c : cell.chars) {
                // The sign of the power splits a kind in two: an adder of 4 is noted as "adder",
                // one of -4 as "trap".
                CharKind kind = DefaultCatalog().Kind(c.charID);
                if (kind == CharKind::ADDER)
                    note(c.power < 0 ? "trap" : "adder", n);
                else if (kind == CharKind::MULTIPLIER)
                    note(c.power < 0 ? "divider" : "multiplier", n);
                else if (kind == CharKind::RANDOM_POWER || kind == CharKind::RANDOM_WEAPON ||
                         kind == CharKind::RANDOM_SKIN)
                    note("random", n);
                else
                    note(ToString(kind), n);
            }
        }
    }
    const std::vector<std::string> order{"enemy",  "adder", "trap", "multiplier", "divider",
                                         "weapon", "key",   "boss", "big",        "random"};
    // Two ideas may share a level, but a later one may not appear before its predecessor.
    for (size_t i = 1; i < order.size(); ++i) {
        ASSERT_TRUE(first.count(order[i])) << order[i];
        EXPECT_LE(first[order[i - 1]], first[order[i]]) << order[i - 1] << " before " << order[i];
    }
    // The loop has shown that the key exists, so its level is at least 1. A missing princess would
    // read as 0 and fail.
    EXPECT_EQ(first["princess"], first["key"]);
    EXPECT_TRUE(first.count("weapon behind an advertisement"));
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(first.count("condition " + std::to_string(c))) << c;
}

TEST_F(Campaign, LaterLevelsHaveWrongFirstMoves) {
    LevelChecker checker(DefaultCatalog());
    // The first five levels are exempt, so a beginner may meet fewer than two losing openings
    // there.
    for (int n = 6; n <= 60; ++n) {
        LevelReport r = checker.Check(Level(n), "level");
        EXPECT_GE(r.losingFirstMoves, 2) << "level " << n;
    }
}
