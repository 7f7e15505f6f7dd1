/*
 * Covers the castle editor's draft, its undo history and the proof that a castle can be won. Draft
 * edits go through methods that return false when refused, and the tests then look at the cells
 * and ask CastleCode for a refusal, where an empty text means the castle is acceptable. History is
 * handed the model before an edit and swaps states on undo and redo. The proof is run either
 * directly or through an object that searches in the background, where a newer castle replaces the
 * older one.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "game/rules/CastleCode.h"
#include "game/rules/CastleDraft.h"
#include "game/rules/CastleHistory.h"
#include "game/rules/CastleProof.h"
#include "game/rules/LevelRules.h"
#include "tests/game/rules/CastleSamples.h"
#include "tests/game/rules/LevelNotation.h"

using levels::CastleDraft;
using levels::CastleHistory;
using levels::CharEntry;
using levels::LevelModel;

namespace {

// The kinds the solver needs for the ids in the proof castles. The draft tests pass no catalogue,
// as the draft decides by itself which ids it knows.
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
    // Filled in by HeroRoom. Columns count from the left and rows from the top, so (0, 1) is the
    // bottom-left room of this 3 by 2 castle.
    int hx = -1, hy = -1;
    ASSERT_TRUE(d.HeroRoom(hx, hy));
    EXPECT_EQ(hx, 0);
    EXPECT_EQ(hy, 1);
    EXPECT_TRUE(d.AddChar(1, 1, {100, 5}));
    EXPECT_FALSE(d.AddChar(0, 1, {100, 5})) << "nobody joins the hero's line";
    EXPECT_FALSE(d.AddChar(1, 1, {999, 5})) << "not in the catalogue";
    EXPECT_FALSE(d.SetRoom(0, 1, false)) << "the hero's room stays";
    // Taking a room away also takes its characters: the enemy added above must be gone, or it
    // would stand where there is no room.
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
    // The arguments are the room, the place in its line and the target room. The first enemy moves
    // right and joins the end of that line.
    EXPECT_TRUE(d.MoveChar(0, 0, 0, 1, 0));
    EXPECT_EQ(d.model.Cell(1, 0)->chars.back().power, 1);
    EXPECT_FALSE(d.MoveChar(1, 0, 0, 0, 1)) << "not into the hero's room";
    EXPECT_FALSE(d.MoveChar(0, 1, 0, 1, 0)) << "the hero stands alone";
    EXPECT_TRUE(d.ToggleLock(0, 0));
    EXPECT_TRUE(d.HasLock(0, 0));
    // The lock is kept as one more entry in the room's line: the enemy left behind and the lock
    // make 2. The second toggle takes it out again.
    EXPECT_EQ(d.model.Cell(0, 0)->chars.size(), 2u);
    EXPECT_TRUE(d.ToggleLock(0, 0));
    EXPECT_FALSE(d.HasLock(0, 0));
    // Both sides must stay between 2 and 8, so 1 and 9 are refused.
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
    // Asking for the size it already has counts as no change and returns false.
    ASSERT_TRUE(d.Resize(2, 2) == false);
    ASSERT_TRUE(d.Resize(3, 2));
    ASSERT_TRUE(d.Resize(2, 2));
    // Here the hero stands in the top row, which is the one that shrinking to two rows cuts off. A
    // hero must still be found afterwards, or the castle would be refused.
    d.model = Castle(0, {{"|H10", "|E1", "|"}, {"|", "|", "|"}, {"|", "|", "|"}});
    ASSERT_TRUE(d.Resize(3, 2));
    ASSERT_TRUE(d.HeroRoom(hx, hy));
    EXPECT_EQ(levels::CastleCode::Refusal(d.model), "");
}

// The kinds of a castle's cells, one string a row, in the notation's letters.
std::vector<std::string> Kinds(const LevelModel& m) {
    std::vector<std::string> rows;
    for (int y = 0; y < m.rows; ++y) {
        std::string row;
        // The number of the cell type picks the letter, so these seven letters must stay in the
        // order of the enum's values.
        for (int x = 0; x < m.cols; ++x) row += std::string(".|#[]{}")[static_cast<size_t>(m.CellType(x, y))];
        rows.push_back(row);
    }
    return rows;
}

// Lists the powers in the order of the room's line. The room must exist, as the cell is
// dereferenced without a check.
std::vector<int> Powers(const LevelModel& m, int x, int y) {
    std::vector<int> out;
    for (const CharEntry& c : m.Cell(x, y)->chars) out.push_back(c.power);
    return out;
}

TEST(CastleDraft, BigRoomsAreMadeWholeOrNotAtAll) {
    // Toggling at (0, 0) joins E1, E2 and E3, read row by row, into 1, 2, 3. Toggling at (2, 0)
    // takes columns 1 and 2 and so only E2 and E3.
    const LevelModel three = Castle(0, {{"|E1", "|E2", "|"}, {"|", "|E3", "|"}, {"|H10", "|", "|"}});
    // Two lines of 8 make 16, one more than a big room may hold.
    LevelModel crowded = CastleDraft::Blank(2, 2);
    crowded.MutableCell(0, 0)->chars.assign(8, {100, 1});
    crowded.MutableCell(1, 0)->chars.assign(8, {100, 2});
    struct Case {
        const char* name;
        LevelModel start;
        int x, y;
        // True when the edit is meant to leave a new big room. It is false both for a refusal and
        // for a split, which are told apart by whether the room was big before.
        bool done;
        std::vector<std::string> kinds;  // after the edit
        int lineX, lineY;                // where the big room's line is, and what it holds
        std::vector<int> line;
    } cases[] = {
        {"four small rooms join, their lines in reading order",
         three,
         0,
         0,
         true,
         {"[]|", "{}|", "|||"},
         1,
         1,
         {1, 2, 3}},
        {"at the right edge the square reaches left", three, 2, 0, true, {"|[]", "|{}", "|||"}, 2, 1, {2, 3}},
        {"in the bottom-right corner it reaches left and up",
         three,
         2,
         2,
         true,
         {"|||", "|[]", "|{}"},
         2,
         2,
         {3}},
        {"the tapped quarter of a big room splits it, the line staying bottom-right",
         Castle(0, {{"[", "]"}, {"{", "}H10 E1"}}),
         0,
         0,
         false,
         {"||", "||"},
         1,
         1,
         {10, 1}},
        {"the hero alone makes a big room", CastleDraft::Blank(2, 2), 1, 0, true, {"[]", "{}"}, 1, 1, {10}},
        {"the hero stands alone",
         Castle(0, {{"|E1", "|"}, {"|H10", "|"}}),
         0,
         0,
         false,
         {"||", "||"},
         0,
         0,
         {1}},
        {"a missing room", Castle(0, {{"|", "."}, {"|H10", "|"}}), 0, 0, false, {"|.", "||"}, 0, 1, {10}},
        {"more than 15 characters", crowded, 0, 0, false, {"||", "||"}, 1, 0, {2, 2, 2, 2, 2, 2, 2, 2}},
        {"no square overlaps another big room",
         Castle(0, {{"[", "]", "|"}, {"{", "}", "|H10"}}),
         2,
         0,
         false,
         {"[]|", "{}|"},
         2,
         1,
         {10}},
    };
    for (const Case& c : cases) {
        CastleDraft d;
        d.model = c.start;
        // Has to be read before the toggle changes the answer. ToggleBig returns true for a split
        // as well as for a join, so a room that was big also expects true.
        const bool wasBig = d.IsBig(c.x, c.y);
        EXPECT_TRUE(d.ToggleBig(c.x, c.y) == (c.done || wasBig)) << c.name;
        // After a refused toggle the kinds must equal those of the start, so a square is never
        // left half joined.
        EXPECT_EQ(Kinds(d.model), c.kinds) << c.name;
        EXPECT_EQ(Powers(d.model, c.lineX, c.lineY), c.line) << c.name;
        EXPECT_EQ(levels::CastleCode::Refusal(d.model), "") << c.name;
    }
}

TEST(CastleDraft, EditsOnABigRoomGoToItsLine) {
    CastleDraft d;
    d.model = Castle(0, {{"[", "]", "|"}, {"{", "}E1", "|"}, {"|H10", "|", "|"}});
    CastleHistory h;
    int x = 0, y = 0;
    // Turns the coordinates of any quarter into those of the bottom-right one, which holds the
    // line: (0, 0) becomes (1, 1).
    ASSERT_TRUE(CastleDraft::RoomOf(d.model, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    EXPECT_TRUE(d.AddChar(0, 0, {100, 2})) << "a tap on any quarter adds to the room";
    EXPECT_EQ(Powers(d.model, 1, 1), (std::vector<int>{1, 2}));
    // This and the next edits name different quarters, yet they must act on the same line.
    EXPECT_TRUE(d.SetPower(1, 0, 1, 3));
    EXPECT_TRUE(d.ToggleLock(0, 1));
    EXPECT_TRUE(d.HasLock(1, 1));
    EXPECT_FALSE(d.MoveChar(0, 0, 0, 1, 1)) << "from the room into itself";
    EXPECT_TRUE(d.MoveChar(1, 0, 1, 2, 0));
    EXPECT_TRUE(d.RemoveChar(0, 1, 0));
    EXPECT_EQ(Powers(d.model, 1, 1), (std::vector<int>{3}));
    // The hero walks into the big room only when it is empty, and then the room stays.
    EXPECT_FALSE(d.MoveChar(0, 2, 0, 0, 0));
    // The last character leaves, and only now may the hero be placed in the big room, here through
    // its bottom-left quarter.
    ASSERT_TRUE(d.RemoveChar(1, 1, 0));
    EXPECT_TRUE(d.AddChar(0, 1, {1, 10}));
    EXPECT_FALSE(d.SetRoom(0, 0, false));
    // Moves the hero out again. The refusal just above shows that the big room could not be
    // removed while the hero was inside.
    ASSERT_TRUE(d.AddChar(0, 2, {1, 10}));
    // Undone and redone as one edit; taking it away takes all four quarters.
    h.Record(d.model);
    ASSERT_TRUE(d.SetRoom(1, 0, false));
    EXPECT_EQ(Kinds(d.model), (std::vector<std::string>{"..|", "..|", "|||"}));
    ASSERT_TRUE(h.Undo(d.model));
    EXPECT_EQ(Kinds(d.model), (std::vector<std::string>{"[]|", "{}|", "|||"}));
    ASSERT_TRUE(h.Redo(d.model));
    EXPECT_EQ(Kinds(d.model), (std::vector<std::string>{"..|", "..|", "|||"}));
    EXPECT_EQ(levels::CastleCode::Refusal(d.model), "");
}

TEST(CastleDraft, ResizingKeepsTheBigRoomsItDoesNotCut) {
    // Columns come and go on the right, rows at the top. Growing taller therefore pushes the big
    // room down a row, and dropping the top row removes its upper half, so the two quarters left
    // must turn into ordinary rooms.
    struct Case {
        const char* name;
        int cols, rows;
        std::vector<std::string> kinds;
    } cases[] = {
        {"wider", 4, 3, {"[]||", "{}||", "||||"}},
        {"taller", 3, 4, {"|||", "[]|", "{}|", "|||"}},
        {"shorter cuts its top half", 3, 2, {"|||", "|||"}},
        {"narrower, the left edge stays", 2, 3, {"[]", "{}", "||"}},
    };
    for (const Case& c : cases) {
        CastleDraft d;
        d.model = Castle(0, {{"[", "]", "|"}, {"{", "}E1", "|"}, {"|H10", "|", "|"}});
        ASSERT_TRUE(d.Resize(c.cols, c.rows)) << c.name;
        EXPECT_EQ(Kinds(d.model), c.kinds) << c.name;
        EXPECT_EQ(levels::CastleCode::Refusal(d.model), "") << c.name;
    }
}

TEST(CastleDraft, PowersStayWhatTheLevelCheckerAccepts) {
    // Fighters need at least 1, a trap must stay negative, a multiplier may be negative but not 0,
    // and an adder may go below 0. The power tried always differs from the starting one, so a
    // refusal cannot simply mean that nothing changed.
    struct Case {
        const char* name;
        CharEntry character;
        int power;
        bool allowed;
    } cases[] = {
        {"an enemy of 1", {100, 2}, 1, true},    {"an enemy of 0", {100, 1}, 0, false},
        {"a boss of 0", {118, 1}, 0, false},     {"a trap of -1", {32, -2}, -1, true},
        {"a trap of 0", {32, -1}, 0, false},     {"a multiplier of 0", {31, 1}, 0, false},
        {"a divider", {31, 1}, -2, true},        {"a sword below 0", {10, 0}, -1, false},
        {"an adder below 0", {30, 1}, -3, true}, {"the hero of 0", {1, 1}, 0, false},
    };
    for (const Case& c : cases) {
        CastleDraft d;
        d.model = CastleDraft::Blank(2, 2);
        // Written straight into the cell, so that only SetPower's own rule is tested and not those
        // for adding a character.
        d.model.MutableCell(1, 0)->chars = {c.character};
        EXPECT_EQ(d.SetPower(1, 0, 0, c.power), c.allowed) << c.name;
    }
}

TEST(CastleHistory, UndoRedoAndANewEditDropsRedo) {
    CastleDraft d;
    d.model = CastleDraft::Blank(2, 2);
    CastleHistory h;
    EXPECT_FALSE(h.Undo(d.model));
    const std::string start = d.model.ToJson();
    // Each Record comes just before its edit. With two steps stored, the undos lead from the
    // second enemy to the first and then to the blank castle, and a third undo has nothing left
    // and returns false.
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
    // Repeating the same model still counts as a step each time. Ten more than the limit are
    // recorded, and the number of undos must stop at the limit.
    for (size_t i = 0; i < CastleHistory::MAX_STEPS + 10; ++i) h.Record(d.model);
    size_t undos = 0;
    while (h.Undo(d.model)) ++undos;
    EXPECT_EQ(undos, CastleHistory::MAX_STEPS);
}

TEST(CastleProof, VerdictsAndTheirLines) {
    // In the second castle 10 cannot beat 14, but taking the 5 first gives 15, so two moves are
    // needed. In the third the enemy of 50 is beyond the hero from the start.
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
            // The solver returns its solution in two parallel forms, with one entry in each for
            // every move.
            EXPECT_EQ(r.moves.size(), r.line.size());
        }
    }
    // A search that reaches its state limit proves nothing: this one needs all 63 rooms entered.
    LevelModel big = CastleDraft::Blank(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (!(x == 0 && y == 7)) big.MutableCell(x, y)->chars = {{100, 1}};
    // The same castle is first shown to be winnable with a large limit. The failed proof with 50
    // states is then due to the limit and not to the castle.
    ASSERT_EQ(levels::CastleProof::Solve(big, Catalog(), 100000).verdict, levels::ProofVerdict::WINNABLE);
    EXPECT_EQ(levels::CastleProof::Solve(big, Catalog(), 50).Text(), "TOO LARGE TO PROVE");
}

levels::CharCatalog WithPrincess() {
    levels::CharCatalog c = Catalog();
    c.Set(200, levels::CharKind::PRINCESS);
    return c;
}

TEST(CastleProof, ANewerCastleOrClosingCallsTheSearchOff) {
    // An undisturbed search gives the full number of states to compare with. It must be large
    // enough for the searches below to be caught while still running.
    const size_t full = levels::CastleProof::Solve(LongProofCastle(), WithPrincess(), 5000000).states;
    ASSERT_GT(full, 100000u);
    // The mutex and the list are declared outside the block, so they outlive the proof whose
    // callback uses them. The lock is there because results can be reported from the searching
    // thread while the test runs on.
    std::mutex m;
    std::vector<levels::ProofResult> ended;
    auto record = [&](const levels::ProofResult& r) {
        std::lock_guard<std::mutex> lock(m);
        ended.push_back(r);
    };
    {
        levels::CastleProof proof(WithPrincess(), 5000000);
        // Registered before the first castle is submitted, so no finished search can be missed.
        proof.OnSearched(record);
        proof.Submit(LongProofCastle());
        while (!proof.Solving()) std::this_thread::yield();
        // The loop above waits until the long search has really begun. A submit before that might
        // replace a castle whose search never started, and then there would be no stopped result
        // to count.
        const int last = proof.Submit(Castle(0, {{"|H10", "|E5"}}));
        ASSERT_TRUE(proof.Wait(60));
        std::optional<levels::ProofResult> r = proof.Poll();
        ASSERT_TRUE(r);
        // Submit returns the number its result will carry, which is how an answer is matched to
        // the castle it belongs to.
        EXPECT_EQ(r->generation, last);
        EXPECT_EQ(r->Text(), "WINNABLE IN 1 MOVE");
        // Closed in the middle of the long search (the editor left): it ends at its next state.
        proof.Submit(LongProofCastle());
        while (!proof.Solving()) std::this_thread::yield();
    }
    std::lock_guard<std::mutex> lock(m);
    // Two long searches called off and one short one finished. Leaving the block has to end the
    // last search and report it before the proof is gone, or the list would hold only two.
    ASSERT_EQ(ended.size(), 3u);
    for (size_t i : {0u, 2u}) {
        EXPECT_TRUE(ended[i].stopped) << i;
        // Fewer states than the full run show that the search really broke off and was not merely
        // marked as stopped.
        EXPECT_LT(ended[i].states, full) << i;
        EXPECT_EQ(ended[i].Text(), "TOO LARGE TO PROVE") << "called off proves nothing";
    }
    EXPECT_FALSE(ended[1].stopped);
}

TEST(CastleProof, OnlyTheNewestCastleIsAnswered) {
    levels::CastleProof proof(Catalog());
    EXPECT_FALSE(proof.Poll());
    proof.Submit(Castle(0, {{"|H10", "|E50"}}));
    // The castles go in back to back, so the first may or may not have been started. Either way
    // only the second may come out, with its own number and verdict, and not the unwinnable first.
    const int last = proof.Submit(Castle(0, {{"|H10", "|E5"}}));
    ASSERT_TRUE(proof.Wait(30));
    std::optional<levels::ProofResult> r = proof.Poll();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->generation, last);
    EXPECT_EQ(r->Text(), "WINNABLE IN 1 MOVE");
    EXPECT_FALSE(proof.Poll()) << "a result is handed out once";
}

}  // namespace
