/*
 * Plays short levels with taps, drags and frame steps, interrupts them at chosen moments and
 * checks what the save file and the player data then hold. A test fills layout, starts it and
 * makes its moves, then either broadcasts a quit or reads the file just as a killed process would
 * leave it. Restart loads the game scene again so that play goes on from that file. Tables of
 * frame numbers probe one move or revive at many points of its animation, and Fresh separates
 * their cases because saves and player progress would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/InputSystem.h"
#include "engine/io/FileUtil.h"
#include "engine/script/ScriptSteps.h"
#include "game/play/actors/PrincessCS.h"
#include "game/screens/VictoryFrame.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

// Cell types for the layouts: N makes a normal room, X leaves a gap with no room.
constexpr int N = 1;
constexpr int X = 0;
constexpr int SAVE_PRINCESS = 2;

class LevelProgressTest : public PlayFixture {
  protected:
    // Brings the level up again from the save on disk. The scene is loaded by name, so it is
    // registered first.
    void Restart() {
        RegisterGameScene();
        engine::SceneManager::LoadScene(GameScene::NAME);
        Settle(6);
    }
    // With no file the result is a default record; text that is not JSON throws in parse and so
    // fails the test.
    LevelGameSave SavedFile() const {
        auto text = engine::FileUtil::ReadAll(engine::DataFolder::File(GamePlayManager::FILE_DATA_NAME));
        return text ? LevelGameSave::FromJson(nlohmann::json::parse(*text)) : LevelGameSave();
    }
    // A bag without keys may have no stack for them at all, so null counts as 0.
    int Keys() const {
        const CharStack* s = Hero()->Hr_Bag()->GetCharStackByCharID(CharID::ITEMKEY);
        return s ? s->Amount() : 0;
    }
    // Null when the front character is absent or not a princess, but the room itself must exist.
    PrincessCS* PrincessAt(int x, int y) const { return dynamic_cast<PrincessCS*>(RoomAt(x, y)->CharFace()); }
    // Two keys, two princesses: a level that is won only when both stay freed.
    void StartTwoPrincesses() {
        // Keys lie at (1, 0) and (1, 1), princesses at (2, 0) and (2, 1). The gap at (0, 1) takes
        // no place in the room list.
        layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ITEMKEY, 1}}),
                          Cell(N, {{CharID::PRINCESS, 0}})},
                         {Cell(X), Cell(N, {{CharID::ITEMKEY, 1}}), Cell(N, {{CharID::PRINCESS, 0}})}},
                        SAVE_PRINCESS);
        Start(&layout);
    }
    // A clean engine and data folder for the next case of a table.
    void Fresh() {
        // Each loop pass ends here with a fixture that is set up again, so the TearDown that
        // GoogleTest runs after the test body still has one to take down.
        TearDown();
        SetUp();
    }
    // Start is given the address of this member, which stays valid through a later Restart.
    nlohmann::json layout;
};

// Where the hero stands in a saved record, with its power, and how many characters are left.
struct Snapshot {
    // Index of the hero's cell in the record, or -1 if there is no hero. In the one-row layouts
    // read this way it equals the room's x.
    int heroCell = -1;
    int heroPower = 0;
    int chars = 0;
};
Snapshot Read(const LevelGameSave& save) {
    Snapshot s;
    for (size_t i = 0; i < save.LstCellData.size(); ++i)
        for (const CharData& c : save.LstCellData[i].lstCharData) {
            if (c.charID == CharID::HERO) {
                s.heroCell = static_cast<int>(i);
                s.heroPower = c.power;
            } else {
                // The hero is left out, so this counts the enemies and items still on the board.
                ++s.chars;
            }
        }
    return s;
}

}  // namespace

TEST_F(LevelProgressTest, AFreedPrincessStaysFreedAfterAResumeAndTheLevelCanStillBeWon) {
    StartTwoPrincesses();
    TapRoom(1, 0);
    Settle();
    TapRoom(2, 0);
    Settle();
    ASSERT_TRUE(PrincessAt(2, 0)->IsComplete);
    ASSERT_EQ(Keys(), 0);
    engine::Runtime::BroadcastApplicationQuit();
    const LevelGameSave saved = SavedFile();
    // Cells are saved in room order, so index 2 is room (2, 0), where the hero stands after
    // freeing her.
    ASSERT_EQ(saved.LstCellData[2].lstCharData.size(), 2u) << "the hero, then the princess";
    EXPECT_EQ(saved.LstCellData[2].lstCharData[1].charID, CharID::PRINCESS);
    EXPECT_TRUE(saved.LstCellData[2].lstCharData[1].complete);
    EXPECT_EQ(saved.ToJson().dump().find("\"complete\":false"), std::string::npos)
        << "only a served quest carries the field";

    Restart();
    ASSERT_NE(PrincessAt(2, 0), nullptr);
    EXPECT_TRUE(PrincessAt(2, 0)->IsComplete) << "resumed exactly as it was left";
    EXPECT_FALSE(PrincessAt(2, 1)->IsComplete);
    TapRoom(1, 1);
    Settle();
    EXPECT_EQ(Keys(), 1);
    // Tapping the freed princess while holding the second key is the trap: if she took it, none
    // would be left for (2, 1) and the level could not be won.
    TapRoom(2, 0);
    Settle();
    EXPECT_EQ(Keys(), 1) << "a freed princess takes no second key";
    TapRoom(2, 1);
    Settle();
    EXPECT_EQ(Status(), HeroMain::Status::WIN);
}

// A random power shows its bound and draws only when taken: the record keeps the bound, so a resumed
// room offers the same draw.
TEST_F(LevelProgressTest, ARandomPowerKeepsItsBoundAcrossAResume) {
    layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::RANDOM_POWER, 165}})}});
    Start(&layout);
    engine::Runtime::BroadcastApplicationQuit();
    const LevelGameSave saved = SavedFile();
    ASSERT_EQ(saved.LstCellData[1].lstCharData.size(), 1u);
    EXPECT_EQ(saved.LstCellData[1].lstCharData[0].power, 165) << "the bound, not a draw not made yet";
    Restart();
    ASSERT_NE(RoomAt(1, 0)->CharFace(), nullptr);
    EXPECT_EQ(RoomAt(1, 0)->CharFace()->power, 165);
}

TEST_F(LevelProgressTest, ARecordWithoutTheCompletionFieldLoadsAsBefore) {
    const auto doc = nlohmann::json::parse(R"({"charID":200,"power":0})");
    CharData read;
    ASSERT_TRUE(CharData::FromJson(doc, read, "test"));
    EXPECT_FALSE(read.complete);
    // Comparing the text shows that a false flag is left out on writing as well as optional on
    // reading, so a record without the field comes back unchanged.
    EXPECT_EQ(read.ToJson().dump(), R"({"charID":200,"power":0})");
}

// A kill at any frame of a move's animation: the file on disk already holds the state after the move
// (the rules resolved it when the finger lifted), and the resumed level plays on from there.
TEST_F(LevelProgressTest, AKillDuringAMoveFindsTheStateAfterItOnDisk) {
    struct Move {
        const char* name;
        bool drag;
    };
    for (const Move move : {Move{"tap", false}, Move{"drag", true}}) {
        // Frame 0 reads the file as soon as the gesture helper returns, with no further frames
        // run.
        for (int frame : {0, 1, 5, 12, 20, 30, 40, 50, 60, 70, 80, 95, 110}) {
            SCOPED_TRACE(std::string(move.name) + " killed at frame " + std::to_string(frame));
            // The powers force the order: 10 beats 4 and grows to 14, which then beats 12. A
            // resume with the old power of 10 would lose the second fight, so the final win also
            // proves the power was restored.
            layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 4}}),
                              Cell(N, {{CharID::ENEMY0_0, 12}})}});
            Start(&layout);
            if (move.drag)
                DragHeroTo(1, 0);
            else
                TapRoom(1, 0);
            Frames(frame);
            // Killed: nothing more is written; what is on disk is what a restart finds.
            const LevelGameSave killed = SavedFile();
            const Snapshot s = Read(killed);
            EXPECT_EQ(killed.Level, 0);
            EXPECT_EQ(s.heroCell, 1);
            EXPECT_EQ(s.heroPower, 14);
            // The beaten 4 is gone from the record and the 12 remains.
            EXPECT_EQ(s.chars, 1);
            // The board, once its animation is over, is what was saved.
            Settle();
            EXPECT_EQ(Hero()->Power(), 14);
            // The end of the animation must leave the record as it was, since the move was already
            // saved in full.
            EXPECT_EQ(SavedFile(), killed);
            Restart();
            ASSERT_NE(Hero(), nullptr);
            EXPECT_EQ(Hero()->Room(), RoomAt(1, 0));
            EXPECT_EQ(Hero()->Power(), 14);
            TapRoom(2, 0);
            Settle();
            EXPECT_EQ(Status(), HeroMain::Status::WIN) << "the resumed level plays on to its win";
            Fresh();
        }
    }
}

// The winning move is the win from the moment it is made: a kill during its fight finds the level
// passed, its reward on offer and nothing left to resume.
TEST_F(LevelProgressTest, AKillDuringTheWinningMoveFindsTheLevelPassed) {
    for (int frame : {0, 10, 40, 80}) {
        SCOPED_TRACE("killed at frame " + std::to_string(frame));
        layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 4}})}});
        Start(&layout);
        TapRoom(1, 0);
        Frames(frame);
        // A level of -1 in the record means there is nothing to resume, while the player's own
        // level has moved from 0 to 1.
        EXPECT_EQ(SavedFile().Level, -1);
        EXPECT_EQ(manager->PlayerData().Level, 1);
        Settle();
        EXPECT_EQ(Status(), HeroMain::Status::WIN);
        // Checked again after the fight has played out, because its end must not count the win a
        // second time.
        EXPECT_EQ(manager->PlayerData().Level, 1) << "passed once";
        Fresh();
    }
}

TEST_F(LevelProgressTest, AQuitWhileAPrincessIsBeingFreedKeepsTheKeyOrTheFreedPrincess) {
    for (int frame : {1, 10, 25, 40, 60, 80, 100}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        StartTwoPrincesses();
        TapRoom(1, 0);
        Settle();
        TapRoom(2, 0);
        Frames(frame);
        engine::Runtime::BroadcastApplicationQuit();
        const LevelGameSave saved = SavedFile();
        // The hero is stored ahead of the princess, so back() reads her flag whether or not the
        // record already has him in her room.
        const bool freed =
            !saved.LstCellData[2].lstCharData.empty() && saved.LstCellData[2].lstCharData.back().complete;
        int keys = 0;
        for (const CharStack& s : saved.lstItemBag)
            if (s.CharID() == CharID::ITEMKEY) keys += s.Amount();
        // A sum of 0 would mean the key was lost without freeing her, and 2 that she was freed
        // while the key stayed in the bag.
        EXPECT_EQ(keys + (freed ? 1 : 0), 1) << "the key is either in the bag or in a freed princess";
        Settle();
        Fresh();
    }
}

TEST_F(LevelProgressTest, AWinIsPassedAtOnceWhateverThePlayerDoesInTheVictoryPause) {
    enum class Then { WAIT, REPLAY, LEAVE, QUIT_AND_COME_BACK };
    for (Then then : {Then::WAIT, Then::REPLAY, Then::LEAVE, Then::QUIT_AND_COME_BACK}) {
        SCOPED_TRACE(static_cast<int>(then));
        layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 3}})}});
        Start(&layout);
        victories.clear();
        TapRoom(1, 0);
        Settle();
        ASSERT_EQ(Status(), HeroMain::Status::WIN);
        EXPECT_EQ(manager->PlayerData().Level, 1) << "the win is recorded with the victory pose";
        // A short step that stays inside the victory pause, so the action below interrupts it;
        // Step(3) then runs past its end.
        Step(0.5f);
        if (then == Then::REPLAY) Play()->Replay();
        if (then == Then::LEAVE) engine::Object::Destroy(Play()->gameObject());
        if (then == Then::QUIT_AND_COME_BACK) {
            engine::Runtime::BroadcastApplicationQuit();
            Restart();
        }
        Step(3);
        EXPECT_EQ(manager->PlayerData().Level, 1) << "passed once";
        EXPECT_LE(victories.size(), 1u);
        // Waiting and replaying must both report level 0 exactly once. After leaving or quitting a
        // report is optional, but the check above still forbids two.
        if (then == Then::WAIT || then == Then::REPLAY) {
            EXPECT_EQ(victories, std::vector<int>{0});
        }
        Fresh();
    }
}

// A revive is paid for: a quit while the revived hero walks back resumes it alive and 5 stronger in the
// room where it fell, with the enemy that beat it still there.
TEST_F(LevelProgressTest, AQuitDuringTheReviveResumesTheRevivedHero) {
    for (int frame : {0, 1, 10, 30, 50, 80, 120}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // 10 loses to 12, which brings on the defeat; the enemy of 1 is never fought and shows
        // that the rest of the board is saved too.
        layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 12}}),
                          Cell(N, {{CharID::ENEMY0_0, 1}})}});
        Start(&layout);
        defeats = 0;
        TapRoom(1, 0);
        Settle();
        // The defeat has to be reported before Revive is called, as the two assertions below make
        // sure.
        SettleDefeat();
        ASSERT_EQ(defeats, 1);
        ASSERT_EQ(Status(), HeroMain::Status::DIE);
        Play()->Revive(true);
        Frames(frame);
        engine::Runtime::BroadcastApplicationQuit();
        const LevelGameSave saved = SavedFile();
        EXPECT_EQ(saved.Level, 0) << "resumable";
        const Snapshot s = Read(saved);
        EXPECT_EQ(s.heroCell, 1);
        // 10 + 5 for the revive. The count of 2 below is the 12 in the hero's room and the 1 next
        // door.
        EXPECT_EQ(s.heroPower, 15);
        EXPECT_EQ(s.chars, 2);
        Restart();
        ASSERT_NE(Hero(), nullptr);
        EXPECT_EQ(Status(), HeroMain::Status::IDLE);
        EXPECT_EQ(Hero()->Room(), RoomAt(1, 0));
        EXPECT_EQ(Hero()->Power(), 15);
        // The hero already stands in the enemy's room, so the fight starts with a tap on its own
        // room, and 15 + 12 = 27.
        TapRoom(1, 0);
        Settle();
        EXPECT_EQ(Hero()->Power(), 27) << "15 beats the 12 that won before";
        Fresh();
    }
}

// The level's coins and gems are the player's once it is won, whatever ends the victory pause: handed to
// the victory screen when it opens, else credited at once, never both.
TEST_F(LevelProgressTest, TheVictoryRewardIsPaidOnceWhateverEndsTheVictoryPause) {
    enum class Then { WAIT, REPLAY, LEAVE, QUIT_AND_COME_BACK, KILL, FOCUS_LOST_THEN_KILL };
    for (Then then : {Then::WAIT, Then::REPLAY, Then::LEAVE, Then::QUIT_AND_COME_BACK, Then::KILL,
                      Then::FOCUS_LOST_THEN_KILL}) {
        SCOPED_TRACE(static_cast<int>(then));
        layout =
            Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 3}, {CharID::COIN, 4}})}});
        Start(&layout);
        victories.clear();
        // The balance before the level, so that the checks below measure only what this win adds.
        const int coins = manager->PlayerData().GetItemSaveByItemId(ItemID::COIN).Amount();
        // The room takes two taps, one for the enemy and one for the coin behind it.
        TapRoom(1, 0);
        Settle();
        TapRoom(1, 0);
        Settle();
        ASSERT_EQ(Status(), HeroMain::Status::WIN);
        const CharStack* bagCoins = Hero()->Hr_Bag()->GetCharStackByCharID(CharID::COIN);
        ASSERT_NE(bagCoins, nullptr) << "the room's coin is in the bag";
        // The expected sum comes from VictoryFrame's own formula, so the test checks that the
        // reward is paid once and not how large it is.
        const int reward = VictoryFrame::CoinReward(0, bagCoins->Amount());
        Step(0.5f);
        if (then == Then::KILL || then == Then::FOCUS_LOST_THEN_KILL) {
            // What a kill leaves: the passed level and its reward, on offer for the next start.
            if (then == Then::FOCUS_LOST_THEN_KILL) engine::Runtime::BroadcastApplicationFocus(false);
            // Read straight from disk, because what the manager holds in memory would not survive
            // a kill.
            const auto text = engine::FileUtil::ReadAll(manager->pathFlie());
            ASSERT_TRUE(text);
            const PlayerData disk = PlayerData::FromJson(nlohmann::json::parse(*text));
            EXPECT_EQ(disk.Level, 1);
            int pending = 0;
            for (const PendingReward& p : disk.lstPendingReward)
                for (const ItemStack& stack : p.reward)
                    pending += stack.ItemID() == ItemID::COIN ? stack.Amount() : 0;
            // Starts at minus the old balance, so adding the stored coins leaves just the gain.
            int paid = -coins;
            for (const ItemStack& stack : disk.Eventory)
                if (stack.ItemID() == ItemID::COIN) paid += stack.Amount();
            // The reward may be credited already or still on offer, but the two must add up to it
            // once: a loss falls short and a double payment exceeds it.
            EXPECT_EQ(paid + pending, reward) << "paid " << paid << ", on offer " << pending;
            Fresh();
            continue;
        }
        if (then == Then::REPLAY) Play()->Replay();
        if (then == Then::LEAVE) engine::Object::Destroy(Play()->gameObject());
        if (then == Then::QUIT_AND_COME_BACK) {
            engine::Runtime::BroadcastApplicationQuit();
            Restart();
        }
        Step(3);
        const int credited = manager->PlayerData().GetItemSaveByItemId(ItemID::COIN).Amount() - coins;
        // With no victory reported nothing was handed over, and the whole reward must show up as
        // credited.
        const int handed =
            victories.empty() ? 0 : VictoryFrame::CoinReward(0, victoryCoin ? victoryCoin->Amount() : 0);
        EXPECT_EQ(credited + handed, reward)
            << "credited " << credited << ", handed to the screen " << handed;
        Fresh();
    }
}

TEST_F(LevelProgressTest, AnUnplayableSaveIsKeptAsideAndTheLevelStartsFresh) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::pair<CharID, int>>> cells;
        const char* reason;
    };
    // The level started below has two rooms. Four saved cells would put the hero in cell 3, past
    // the last room, and a single cell leaves one room without a record.
    const Case cases[] = {
        {"no hero", {{}, {{CharID::ENEMY0_0, 4}}}, "it holds no hero"},
        {"two heroes", {{{CharID::HERO, 10}}, {{CharID::HERO, 12}}}, "it holds 2 heroes"},
        {"a powerless hero", {{{CharID::HERO, 0}}, {{CharID::ENEMY0_0, 4}}}, "no power left"},
        {"a hero beyond the rooms",
         {{}, {{CharID::ENEMY0_0, 4}}, {}, {{CharID::HERO, 10}}},
         "it lists 4 rooms"},
        {"a room missing", {{{CharID::HERO, 10}}}, "it lists 1 rooms, the level has 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelGameSave save;
        // Claims the level about to start, so the record is considered for resuming; -1 would mean
        // there is nothing to resume.
        save.Level = 0;
        for (const auto& chars : c.cells) {
            CellData cell;
            for (auto [id, power] : chars) cell.Add(CharData(id, power));
            save.LstCellData.push_back(cell);
        }
        const auto path = engine::DataFolder::File(GamePlayManager::FILE_DATA_NAME);
        // Written before Start, which is where the record is read and turned down; the log capture
        // has to be in place by then as well.
        engine::FileUtil::WriteAtomic(path, save.ToJson().dump());
        engine::LogCapture log;
        layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 4}})}});
        Start(&layout);
        EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "cannot be played")) << c.reason;
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_TRUE(std::filesystem::exists(path.string() + ".bad")) << "kept aside like a corrupt save";
        ASSERT_NE(Hero(), nullptr);
        EXPECT_EQ(Hero()->Room(), RoomAt(0, 0));
        // The layout's own 10, not the 12 or 0 that some of the records give their hero, so
        // nothing of the refused save has leaked in.
        EXPECT_EQ(Hero()->Power(), 10);
        TapRoom(1, 0);
        Settle();
        EXPECT_EQ(Status(), HeroMain::Status::WIN) << "the fresh level plays";
        Fresh();
    }
}

TEST_F(LevelProgressTest, TheShippedGameHasNoKeyThatSkipsALevel) {
    layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 3}})}});
    Start(&layout);
    engine::InputSystem::Install();
    // The step is polled once per frame and returns true when the key press is done, so frames
    // must run in between for the game to see it.
    engine::ScriptStep key = engine::ScriptSteps::Key(engine::KeyCode::P);
    while (!key()) Frames(1);
    // A few more frames give any reaction to the key time to show before the level, room and power
    // are compared with their starting values.
    Frames(3);
    EXPECT_EQ(manager->PlayerData().Level, 0);
    EXPECT_EQ(Hero()->Room(), RoomAt(0, 0));
    EXPECT_EQ(Hero()->Power(), 10);
    // The input state is reached through static calls and does not belong to the fixture, so it is
    // cleared here to keep the key press out of later tests.
    engine::InputSystem::ResetState();
}
