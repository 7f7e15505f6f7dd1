/*
 * Runs the same castles through the workshop's proof and the level checker and expects one answer
 * from both. Each castle is drafted or written in notation, passed through its saved JSON form,
 * and only then judged, so both sides see what a player's file would hold.
 */
#include <gtest/gtest.h>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/CastleCode.h"
#include "game/rules/CastleDraft.h"
#include "game/rules/CastleProof.h"
#include "tests/game/rules/LevelNotation.h"
#include "tools/levels/LevelChecker.h"

using namespace levels;

namespace {

// What the workshop writes for a castle: its level file as the store saves it, level 0.
LevelModel AsSaved(LevelModel m) {
    // The model is a copy, so the caller's level number stays as it was. If parsing fails, the
    // failure is recorded and the unsaved model is returned so the remaining checks can run.
    m.level = 0;
    std::string error;
    std::optional<LevelModel> back = LevelModel::Parse(m.ToJson(), error);
    EXPECT_TRUE(back) << error;
    return back ? *back : m;
}

// The workshop's proof line and the level checker agree: a castle proven winnable passes the checker,
// and one with no winning line fails it for that reason alone.
TEST(CastleFile, WorkshopProofAgreesWithTheChecker) {
    LevelModel built = CastleDraft::Blank(4, 4);
    CastleDraft d;
    d.model = built;
    ASSERT_TRUE(d.AddChar(1, 3, {100, 5}));
    ASSERT_TRUE(d.AddChar(2, 2, {100, 5}));
    ASSERT_TRUE(d.AddChar(2, 2, {30, 4}));
    ASSERT_TRUE(d.ToggleLock(3, 3));
    ASSERT_TRUE(d.AddChar(3, 3, {118, 18}));
    CastleDraft big;
    big.model = CastleDraft::Blank(4, 4);
    ASSERT_TRUE(big.AddChar(1, 3, {100, 5}));
    ASSERT_TRUE(big.AddChar(2, 1, {100, 12}));
    ASSERT_TRUE(big.ToggleBig(2, 0));
    ASSERT_TRUE(big.AddChar(3, 0, {118, 14}));
    big.model.codition = 1;
    LevelModel spoiled = d.model;
    // The only change from the winnable draft: one power in room (3,3) becomes 200.
    spoiled.MutableCell(3, 3)->chars.back().power = 200;
    // In the "two rooms" case the hero's 10 beats 3 and grows to 13, which is enough for the 12
    // below.
    struct Case {
        const char* name;
        LevelModel model;
        bool winnable;
    } cases[] = {
        {"built in the workshop", d.model, true},
        {"boss out of reach", spoiled, false},
        {"two rooms", Castle(0, {{"|H10", "|E3"}, {".", "|E12"}}), true},
        {"a big room in the workshop", big.model, true},
    };
    const LevelChecker checker(DefaultCatalog());
    for (const Case& c : cases) {
        const LevelModel saved = AsSaved(c.model);
        EXPECT_EQ(CastleCode::Refusal(saved), "") << c.name;
        const ProofResult proof =
            CastleProof::Solve(saved, DefaultCatalog(), CastleProof::DEFAULT_MAX_STATES);
        // A verdict other than WINNABLE counts as not winnable, a search that stops early
        // included.
        EXPECT_EQ(proof.verdict == ProofVerdict::WINNABLE, c.winnable) << c.name << ": " << proof.Text();
        const LevelReport report = checker.Check(saved, "castle-1.json");
        if (c.winnable) {
            // The message is built only when the check fails, so front() is never called on an
            // empty list.
            EXPECT_TRUE(report.errors.empty()) << c.name << ": " << report.errors.front();
        } else {
            // Fatal on a wrong count, since the next line reads the first entry.
            ASSERT_EQ(report.errors.size(), 1u) << c.name;
            EXPECT_EQ(report.errors[0], "no winning line") << c.name;
        }
    }
}

}  // namespace
