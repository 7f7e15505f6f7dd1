#include <gtest/gtest.h>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/CastleGenerator.h"
#include "game/rules/LevelSolver.h"

using namespace levels;

namespace {

int Count(const LevelModel& m, CharKind kind, const CharCatalog& catalog) {
    int n = 0;
    for (const CellEntry& cell : m.cells) {
        for (const CharEntry& ch : cell.chars) n += catalog.Kind(ch.charID) == kind;
    }
    return n;
}

}  // namespace

TEST(CastleGenerator, TheSameSeedMakesTheSameCastle) {
    for (int side : {6, 9, 12}) {
        const std::string a =
            CastleGenerator(7, GameCastleCharacters()).Make(side, side, 0, false).model.ToJson();
        EXPECT_EQ(a, CastleGenerator(7, GameCastleCharacters()).Make(side, side, 0, false).model.ToJson())
            << side;
        EXPECT_NE(a, CastleGenerator(8, GameCastleCharacters()).Make(side, side, 0, false).model.ToJson())
            << side;
    }
}

// Every castle of the benchmark's range, read back from its file form, is proven either way; as built, a
// winning line exists.
TEST(CastleGenerator, CastlesLoadAndAreProven) {
    const CharCatalog catalog = DefaultCatalog();
    for (int side = 6; side <= 12; side += 3) {
        for (int codition = 0; codition < 3; ++codition) {
            for (bool spoil : {false, true}) {
                const std::string name =
                    std::to_string(side) + " " + std::to_string(codition) + (spoil ? " spoiled" : "");
                const CastleGenerator::Castle castle =
                    CastleGenerator(static_cast<uint64_t>(side * 10 + codition), GameCastleCharacters())
                        .Make(side, side, codition, spoil);
                std::string error;
                const std::optional<LevelModel> loaded = LevelModel::Parse(castle.model.ToJson(), error);
                ASSERT_TRUE(loaded) << name << ": " << error;
                EXPECT_EQ(loaded->cols, side);
                const LevelRules rules(*loaded, catalog);
                const SolveResult result = LevelSolver(rules).Solve();
                EXPECT_TRUE(result.Proven()) << name;
                if (!spoil) {
                    EXPECT_TRUE(result.solvable) << name;
                }
                const int rooms = static_cast<int>(rules.Rooms().size());
                EXPECT_GE(rooms, side * side / 2) << name;
                // A real mix: fights, and power that goes down as well as up.
                EXPECT_GE(Count(*loaded, CharKind::ENEMY, catalog), rooms / 4) << name;
                EXPECT_GT(Count(*loaded, CharKind::ADDER, catalog), 0) << name;
                if (codition == 2) {
                    EXPECT_GT(Count(*loaded, CharKind::PRINCESS, catalog), 0) << name;
                }
                if (codition == 1) {
                    EXPECT_GT(Count(*loaded, CharKind::BOSS, catalog), 0) << name;
                }
            }
        }
    }
}

// Enemies of the line stand at 85-99% of the hero's power when it meets them: none is beatable by the
// hero as it starts but the first few, and the start alone wins nothing.
TEST(CastleGenerator, CastlesAreTight) {
    const CastleGenerator::Castle castle = CastleGenerator(3, GameCastleCharacters()).Make(8, 8, 0, false);
    const LevelRules rules(castle.model, DefaultCatalog());
    int beatable = 0, enemies = 0;
    for (const RoomInfo& room : rules.Rooms()) {
        for (size_t i = 0; i < room.chars.size(); ++i) {
            if (room.kinds[i] != CharKind::ENEMY) continue;
            ++enemies;
            beatable += room.chars[i].power < rules.HeroPower();
        }
    }
    EXPECT_GT(enemies, 10);
    EXPECT_LT(beatable, enemies / 4);
}

// The spoiled 7x7 castle of the benchmark that once ran out of states: every order loses, and the search
// now proves it rather than giving up.
TEST(CastleGenerator, TheSpoiledSevenBySevenIsRefuted) {
    const CastleGenerator::Castle castle = CastleGenerator(703, GameCastleCharacters()).Make(7, 7, 0, true);
    ASSERT_TRUE(castle.spoiled);
    const LevelRules rules(castle.model, DefaultCatalog());
    const SolveResult result = LevelSolver(rules).Solve();
    EXPECT_FALSE(result.capped);
    EXPECT_TRUE(result.Proven());
    EXPECT_FALSE(result.solvable);
}
