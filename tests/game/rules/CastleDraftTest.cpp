#include <gtest/gtest.h>

#include "game/rules/CastleCode.h"
#include "game/rules/CastleDraft.h"
#include "game/rules/CastleHistory.h"
#include "game/rules/CastleProof.h"
#include "game/rules/LevelRules.h"
#include "tests/game/rules/LevelNotation.h"

using levels::CastleDraft;
using levels::CastleHistory;
using levels::CharEntry;
using levels::LevelModel;

namespace {

levels::CharCatalog Catalog() {
    levels::CharCatalog c;
    c.Set(1, levels::CharKind::HERO);
    c.Set(100, levels::CharKind::ENEMY);
    c.Set(118, levels::CharKind::BOSS);
    c.Set(30, levels::CharKind::ADDER);
    c.Set(56, levels::CharKind::ITEM);
    return c;
}

TEST(CastleDraft, EditsKeepOneHeroAndRoomsForCharacters) {
    CastleDraft d;
    d.model = CastleDraft::Blank(3, 2);
    int hx = -1, hy = -1;
    ASSERT_TRUE(d.HeroRoom(hx, hy));
    EXPECT_EQ(hx, 0);
    EXPECT_EQ(hy, 1);
    EXPECT_TRUE(d.AddChar(1, 1, {100, 5}));
    EXPECT_FALSE(d.AddChar(0, 1, {100, 5})) << "nobody joins the hero's line";
    EXPECT_FALSE(d.AddChar(1, 1, {999, 5})) << "not in the catalogue";
    EXPECT_FALSE(d.SetRoom(0, 1, false)) << "the hero's room stays";
    EXPECT_TRUE(d.SetRoom(1, 1, false));
    EXPECT_TRUE(d.model.Cell(1, 1)->chars.empty());
    EXPECT_FALSE(d.AddChar(1, 1, {100, 5})) << "no room there";
    // Placing the hero again moves it.
    EXPECT_TRUE(d.AddChar(2, 0, {1, 10}));
    ASSERT_TRUE(d.HeroRoom(hx, hy));
    EXPECT_EQ(hx, 2);
    EXPECT_EQ(hy, 0);
    EXPECT_TRUE(d.model.Cell(0, 1)->chars.empty());
    for (int i = 0; i < levels::CastleCode::MAX_CHARS_IN_ROOM; ++i)
        EXPECT_TRUE(d.AddChar(1, 0, {100, i + 1}));
    EXPECT_FALSE(d.AddChar(1, 0, {100, 99})) << "at most 15 a room";
    EXPECT_FALSE(d.SetPower(2, 0, 0, 0)) << "the hero keeps some power";
    EXPECT_EQ(levels::CastleCode::Refusal(d.model), "");
}

TEST(CastleDraft, MovesLocksAndResizes) {
    CastleDraft d;
    d.model = Castle(0, {{"|E1 E2", "|"}, {"|H10", "|"}});
    EXPECT_TRUE(d.MoveChar(0, 0, 0, 1, 0));
    EXPECT_EQ(d.model.Cell(1, 0)->chars.back().power, 1);
    EXPECT_FALSE(d.MoveChar(1, 0, 0, 0, 1)) << "not into the hero's room";
    EXPECT_FALSE(d.MoveChar(0, 1, 0, 1, 0)) << "the hero stands alone";
    EXPECT_TRUE(d.ToggleLock(0, 0));
    EXPECT_TRUE(d.HasLock(0, 0));
    EXPECT_EQ(d.model.Cell(0, 0)->chars.size(), 2u);
    EXPECT_TRUE(d.ToggleLock(0, 0));
    EXPECT_FALSE(d.HasLock(0, 0));
    EXPECT_FALSE(d.Resize(1, 2));
    EXPECT_FALSE(d.Resize(9, 2));
    // The grid keeps its bottom-left corner: the hero stays where it stood.
    ASSERT_TRUE(d.Resize(3, 3));
    int hx = -1, hy = -1;
    ASSERT_TRUE(d.HeroRoom(hx, hy));
    EXPECT_EQ(hx, 0);
    EXPECT_EQ(hy, 2);
    EXPECT_EQ(d.model.Cell(1, 1)->chars.size(), 1u);
    // Shrunk away from the hero's corner the hero comes back in that corner.
    d.model = Castle(0, {{"|H10", "|E1"}, {"|", "|"}});
    ASSERT_TRUE(d.Resize(2, 2) == false);
    ASSERT_TRUE(d.Resize(3, 2));
    ASSERT_TRUE(d.Resize(2, 2));
    d.model = Castle(0, {{"|H10", "|E1", "|"}, {"|", "|", "|"}, {"|", "|", "|"}});
    ASSERT_TRUE(d.Resize(3, 2));
    ASSERT_TRUE(d.HeroRoom(hx, hy));
    EXPECT_EQ(levels::CastleCode::Refusal(d.model), "");
}

TEST(CastleHistory, UndoRedoAndANewEditDropsRedo) {
    CastleDraft d;
    d.model = CastleDraft::Blank(2, 2);
    CastleHistory h;
    EXPECT_FALSE(h.Undo(d.model));
    const std::string start = d.model.ToJson();
    h.Record(d.model);
    d.AddChar(1, 1, {100, 1});
    const std::string one = d.model.ToJson();
    h.Record(d.model);
    d.AddChar(1, 0, {100, 2});
    const std::string two = d.model.ToJson();
    ASSERT_TRUE(h.Undo(d.model));
    EXPECT_EQ(d.model.ToJson(), one);
    ASSERT_TRUE(h.Undo(d.model));
    EXPECT_EQ(d.model.ToJson(), start);
    EXPECT_FALSE(h.Undo(d.model));
    ASSERT_TRUE(h.Redo(d.model));
    EXPECT_EQ(d.model.ToJson(), one);
    ASSERT_TRUE(h.Redo(d.model));
    EXPECT_EQ(d.model.ToJson(), two);
    EXPECT_FALSE(h.Redo(d.model));
    ASSERT_TRUE(h.Undo(d.model));
    h.Record(d.model);
    d.AddChar(0, 0, {100, 3});
    EXPECT_FALSE(h.CanRedo()) << "a new edit after an undo drops the redo";
    for (size_t i = 0; i < CastleHistory::MAX_STEPS + 10; ++i) h.Record(d.model);
    size_t undos = 0;
    while (h.Undo(d.model)) ++undos;
    EXPECT_EQ(undos, CastleHistory::MAX_STEPS);
}

TEST(CastleProof, VerdictsAndTheirLines) {
    struct Case {
        LevelModel model;
        std::string text;
    } cases[] = {
        {Castle(0, {{"|H10", "|E5"}}), "WINNABLE IN 1 MOVE"},
        {Castle(0, {{"|H10", "|E5", "|E14"}}), "WINNABLE IN 2 MOVES"},
        {Castle(0, {{"|H10", "|E50"}}), "NO WINNING LINE"},
        {Castle(0, {{"|H10", "|A5"}}), "NO WINNING LINE"},  // nothing the goal asks for
        {Castle(1, {{"|H10", "|E5"}}), "NO WINNING LINE"},  // no boss to beat
    };
    for (const Case& c : cases) {
        const levels::ProofResult r = levels::CastleProof::Solve(c.model, Catalog(), 100000);
        EXPECT_EQ(r.Text(), c.text) << c.model.ToJson();
        if (r.verdict == levels::ProofVerdict::WINNABLE) {
            EXPECT_EQ(r.moves.size(), r.line.size());
        }
    }
    // A search that reaches its state limit proves nothing: this one needs all 63 rooms entered.
    LevelModel big = CastleDraft::Blank(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (!(x == 0 && y == 7)) big.MutableCell(x, y)->chars = {{100, 1}};
    ASSERT_EQ(levels::CastleProof::Solve(big, Catalog(), 100000).verdict, levels::ProofVerdict::WINNABLE);
    EXPECT_EQ(levels::CastleProof::Solve(big, Catalog(), 50).Text(), "TOO LARGE TO PROVE");
}

TEST(CastleProof, OnlyTheNewestCastleIsAnswered) {
    levels::CastleProof proof(Catalog());
    EXPECT_FALSE(proof.Poll());
    proof.Submit(Castle(0, {{"|H10", "|E50"}}));
    const int last = proof.Submit(Castle(0, {{"|H10", "|E5"}}));
    ASSERT_TRUE(proof.Wait(30));
    std::optional<levels::ProofResult> r = proof.Poll();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->generation, last);
    EXPECT_EQ(r->Text(), "WINNABLE IN 1 MOVE");
    EXPECT_FALSE(proof.Poll()) << "a result is handed out once";
}

}  // namespace
