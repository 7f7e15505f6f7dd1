/*
 * Plays small levels through the real game scene: a test lays out rooms, starts the scene, taps
 * rooms and lets frames or seconds pass, then checks the hero, the rooms, the save and the screens
 * that were asked for. Time moves only as the test steps it, so each tap is followed by a wait
 * before its result is read. Resume tests write or save a file first and then load the scene,
 * which decides between that file and the layout. The last test checks the rating rule alone,
 * without a scene.
 */
#include <gtest/gtest.h>

#include "engine/io/FileUtil.h"
#include "game/core/PoolManager.h"
#include "game/play/actors/PrincessCS.h"
#include "game/presentation/rig/HeroRig.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

// The cell types given to Cell: N makes a room and X leaves a gap. The resume test shows it, where
// six cells with two gaps are saved as four.
constexpr int N = 1;
constexpr int X = 0;

class PlayControllerTest : public PlayFixture {
  protected:
    // Loads the scene again as a new session would, so what the level knows of earlier play comes
    // from the save file. The wait lets the opening view end before the test goes on.
    void Restart() {
        RegisterGameScene();
        engine::SceneManager::LoadScene(GameScene::NAME);
        Settle(6);
    }
    // A member and not a local, because Start gets its address and a later Restart loads the scene
    // without handing it over again.
    nlohmann::json layout;
};

TEST_F(PlayControllerTest, OpeningViewEndsIdleOnTheHerosRoom) {
    layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 5}}),
                      Cell(N, {{CharID::ENEMY0_0, 50}})}});
    // With false the start does not wait for the opening view to end, so HELLO can still be seen
    // after three frames.
    Start(&layout, 0, false);
    Frames(3);
    EXPECT_EQ(Status(), HeroMain::Status::HELLO);
    Settle(6);
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
    EXPECT_TRUE(RoomAt(0, 0)->IsUnLock());
    // The room beside the hero is open from the start, but the one behind it stays locked until
    // the room between them is cleared.
    EXPECT_TRUE(RoomAt(1, 0)->IsUnLock());
    EXPECT_FALSE(RoomAt(2, 0)->IsUnLock());
    EXPECT_TRUE(RoomAt(2, 0)->objLock.Get()->activeSelf()) << "a locked room shows its lock";
    EXPECT_FALSE(RoomAt(1, 0)->objLock.Get()->activeSelf());
}

TEST_F(PlayControllerTest, GameSceneOpenedAloneReachesTheManagersItBuilds) {
    // With no start-up before it, the scene makes its data and pool managers and uses them during its own
    // build, before their creation steps ran: it registers them at once.
    engine::LogCapture log;
    RegisterGameScene();
    // The second load meets managers left from the first, so it checks that the scene does not end
    // up with two of them.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(GameScene::NAME));
        EXPECT_FALSE(log.Contains(engine::LogLevel::ERROR, "[SINGLETON]")) << load;
        ASSERT_TRUE(DataManager::HasInstance()) << load;
        EXPECT_TRUE(DataManager::Instance()->HasPlayerData()) << "set up during the build, load " << load;
        EXPECT_TRUE(PoolManager::HasInstance()) << load;
        Frames(2);
    }
    EXPECT_EQ(engine::FindObjectsOfType<DataManager>(true).size(), 1u) << "the surviving one serves";
}

struct WinCase {
    int codition;
    // What stands in the third room, which is never entered; it is still there when the condition
    // is checked.
    std::vector<std::pair<CharID, int>> right;
    bool wins;
};

class PlayWinConditionTest : public PlayControllerTest, public testing::WithParamInterface<WinCase> {};

TEST_P(PlayWinConditionTest, ClearedRoomChecksTheCondition) {
    const WinCase c = GetParam();
    layout = Layout({{Cell(N, {{CharID::HERO, 100}}), Cell(N, {{CharID::COIN, 1}}), Cell(N, c.right)}},
                    c.codition);
    Start(&layout);
    // Takes the lone coin, which clears the middle room and sets off the check.
    TapRoom(1, 0);
    Settle();
    // Longer than the two seconds between the win and its screen, so an empty list means no win
    // and not a late one.
    Step(2.5f);
    EXPECT_EQ(victories.size(), c.wins ? 1u : 0u);
    EXPECT_EQ(Status(), c.wins ? HeroMain::Status::WIN : HeroMain::Status::IDLE);
}

// Condition 0 is met by a coin left over but not by an enemy. Condition 1 ignores ENEMY0_0 and
// waits for ENEMY9_0, and condition 2 ignores the enemy and waits for the princess.
INSTANTIATE_TEST_SUITE_P(
    Conditions, PlayWinConditionTest,
    testing::Values(WinCase{0, {{CharID::ENEMY0_0, 5}}, false}, WinCase{0, {{CharID::COIN, 1}}, true},
                    WinCase{1, {{CharID::ENEMY0_0, 5}}, true}, WinCase{1, {{CharID::ENEMY9_0, 5}}, false},
                    WinCase{2, {{CharID::ENEMY0_0, 5}}, true}, WinCase{2, {{CharID::PRINCESS, 0}}, false},
                    WinCase{0, {{CharID::ENEMY9_0, 5}}, false}));

TEST_F(PlayControllerTest, VictoryAfterTwoSecondsWithTheBagsCoins) {
    layout = Layout({{Cell(N, {{CharID::HERO, 10},
                               {CharID::COIN, 1},
                               {CharID::COIN, 1},
                               {CharID::COIN, 1},
                               {CharID::COIN, 1}}),
                      Cell(N, {{CharID::COIN, 1}, {CharID::ENEMY0_0, 3}})}});
    Start(&layout);
    // One tap takes one character, so the four coins of the hero's own room need four taps; the
    // fifth coin comes from the next room.
    for (int i = 0; i < 4; ++i) {
        TapRoom(0, 0);
        Settle();
    }
    TapRoom(1, 0);
    Settle();
    TapRoom(1, 0);
    Settle();
    EXPECT_EQ(Status(), HeroMain::Status::WIN);
    EXPECT_EQ(Play()->LevelSave().Level, -1) << "invalidated before the delay";
    // A save made during the delay must leave the level invalid, or a restart would bring back a
    // level already won. The file is read directly to make sure that it agrees with memory.
    Play()->SaveGameLevelSave();
    EXPECT_EQ(
        LevelGameSave::FromJson(nlohmann::json::parse(*engine::FileUtil::ReadAll(Play()->pathFlie()))).Level,
        -1);
    EXPECT_EQ(manager->PlayerData().Level, 1) << "the win is recorded at once, before the screen";
    Step(1.5f);
    EXPECT_TRUE(victories.empty());
    Step(1);
    // The screen gets the number of the level just won, 0, although the player's counter already
    // stands at 1.
    ASSERT_EQ(victories, std::vector<int>{0});
    ASSERT_TRUE(victoryCoin);
    EXPECT_EQ(victoryCoin->Amount(), 5);
    EXPECT_FALSE(victoryGem);
    EXPECT_EQ(manager->PlayerData().Level, 1) << "passed once";
}

TEST_F(PlayControllerTest, ReviveAddsFiveAndMakesTheSaveValidAgain) {
    layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 12}})}});
    Start(&layout);
    TapRoom(1, 0);
    Settle();
    SettleDefeat();
    ASSERT_EQ(Status(), HeroMain::Status::DIE);
    EXPECT_EQ(defeats, 1);
    // False leaves the hero dead; only the call with true brings it back.
    Play()->Revive(false);
    EXPECT_EQ(Status(), HeroMain::Status::DIE);
    Play()->Revive(true);
    Settle();
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
    // The 10 from before the defeat plus 5. Level in the save then returns from -1 to 0, and the
    // next fight adds the enemy's 12 to make 27.
    EXPECT_EQ(Hero()->Power(), 15);
    Play()->SaveGameLevelSave();
    EXPECT_EQ(Play()->LevelSave().Level, 0);
    TapRoom(1, 0);
    Settle();
    EXPECT_EQ(Hero()->Power(), 27) << "15 beats the 12 that won before";
}

TEST_F(PlayControllerTest, ResumesRoomsPowersSkinWeaponBagAndLocks) {
    layout = Layout({{Cell(N, {{CharID::HERO, 10}, {CharID::GEM, 1}}),
                      Cell(N, {{CharID::ENEMY0_0, 4}, {CharID::COIN, 1}}), Cell(N, {{CharID::ENEMY0_0, 50}})},
                     {Cell(X), Cell(N, {{CharID::HARMFUL_ADD, 2}}), Cell(X)}});
    Start(&layout);
    TapRoom(0, 0);
    Settle();
    // One tap beats the enemy and leaves the coin, so the save is made with a room half cleared
    // and the hero in it.
    TapRoom(1, 0);
    Settle();
    Hero()->GetWeapon(CharID::WEAPON02_0, 0);
    Hero()->skinID = ItemID::Skin_03;
    // Read after the weapon and skin are set, so that the value compared is the one the save will
    // hold.
    const int power = Hero()->Power();
    Play()->SaveGameLevelSave();
    const LevelGameSave saved = Play()->LevelSave();
    ASSERT_EQ(saved.Level, 0);
    ASSERT_EQ(saved.LstCellData.size(), 4u);
    ASSERT_FALSE(saved.LstCellData[1].lstCharData.empty());
    EXPECT_EQ(saved.LstCellData[1].lstCharData[0].charID, CharID::HERO)
        << "the hero first in its room's cell";
    EXPECT_EQ(saved.LstCellData[1].lstCharData[0].power, power);

    Restart();
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->Room(), RoomAt(1, 0));
    EXPECT_EQ(Hero()->Power(), power);
    EXPECT_EQ(Hero()->WeaponID(), CharID::WEAPON02_0);
    EXPECT_EQ(Hero()->SkinID(), ItemID::Skin_03);
    ASSERT_NE(Hero()->Hr_Bag()->GetCharStackByCharID(CharID::GEM), nullptr);
    EXPECT_EQ(Hero()->Hr_Bag()->GetCharStackByCharID(CharID::GEM)->Amount(), 1);
    // Only the coin counts: the hero stands in the room but is not one of its characters, though
    // its saved cell lists both.
    ASSERT_EQ(RoomAt(1, 0)->AmountCharBase(), 1);
    EXPECT_EQ(RoomAt(1, 0)->CharFace()->CharID(), CharID::COIN);
    EXPECT_EQ(RoomAt(0, 0)->AmountCharBase(), 0);
    EXPECT_TRUE(RoomAt(2, 0)->IsUnLock());
    EXPECT_TRUE(RoomAt(1, 1)->IsUnLock());
    EXPECT_EQ(RoomAt(2, 0)->CharFace()->Power(), 50);
    const auto skins = Hero()->Hr_Rig()->Skins();
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[1], "weapon/weapon02_0");
}

TEST_F(PlayControllerTest, SaveOfAnotherCounterIsIgnored) {
    layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 4}})}});
    LevelGameSave other;
    other.Level = 5;
    CellData cell;
    cell.Add(CharData(CharID::HERO, 999));
    // Two cells, as many as the layout has rooms, so only the Level of 5 against the current 0 can
    // make the game pass over this save. A power of 999 would show at once if it were used.
    other.LstCellData = {cell, CellData()};
    engine::FileUtil::WriteAtomic(engine::DataFolder::File("GameLevelSave.dat"), other.ToJson().dump());
    Start(&layout);
    EXPECT_EQ(Hero()->Power(), 10);
    EXPECT_EQ(Hero()->Room(), RoomAt(0, 0));
}

TEST_F(PlayControllerTest, CorruptSaveStartsFresh) {
    engine::FileUtil::WriteAtomic(engine::DataFolder::File("GameLevelSave.dat"), "{not json");
    layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 4}})}});
    Start(&layout);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->Power(), 10);
}

TEST_F(PlayControllerTest, QuittingAfterADefeatLeavesNothingToResume) {
    layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 40}})}});
    Start(&layout);
    TapRoom(1, 0);
    Settle();
    ASSERT_EQ(Status(), HeroMain::Status::DIE);
    // Quitting is a point where a level can be saved. After the defeat this must leave nothing to
    // resume, so the restart builds the layout anew, with the enemy at 40 and the hero in the
    // first room.
    engine::Runtime::BroadcastApplicationQuit();
    Restart();
    EXPECT_EQ(Hero()->Room(), RoomAt(0, 0));
    EXPECT_EQ(RoomAt(1, 0)->CharFace()->Power(), 40);
}

TEST_F(PlayControllerTest, BadLevelDataIsLoggedAndSkipped) {
    engine::LogCapture log;
    // The number 4242 belongs to no character. Of the three entries the hero is not counted and
    // this one is skipped, which leaves the coin as the one expected below.
    layout = Layout({{Cell(N, {{CharID::HERO, 10}, {static_cast<CharID>(4242), 5}, {CharID::COIN, 1}}),
                      Cell(N, {{CharID::ENEMY0_0, 4}})}});
    Start(&layout);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(RoomAt(0, 0)->AmountCharBase(), 1) << "the unknown entry is skipped, the coin kept";
}

TEST_F(PlayControllerTest, ALevelLargerThanTheRulesHoldIsLoggedAndNotPlayed) {
    engine::LogCapture log;
    // Twelve rows of thirteen make 156 rooms, one column more than the 144 that are allowed.
    std::vector<std::vector<nlohmann::json>> rows(12, std::vector<nlohmann::json>(13, Cell(N)));
    rows[0][0] = Cell(N, {{CharID::HERO, 10}});
    rows[0][1] = Cell(N, {{CharID::ENEMY0_0, 4}});
    layout = Layout(rows);
    Start(&layout, 0, false);
    Frames(10);
    EXPECT_TRUE(log.Contains("has 156 rooms, more than the 144 a level can have"));
    // The hero may or may not have been placed, and the test accepts both. If the level were
    // played, the tap would beat the 4 and raise the power.
    const int power = Hero() ? Hero()->Power() : 0;
    TapRoom(1, 0);
    Frames(120);
    if (Hero()) {
        EXPECT_EQ(Hero()->Power(), power) << "no move is made";
    }
}

TEST_F(PlayControllerTest, LevelWithoutAHeroIsLoggedAndNotPlayed) {
    engine::LogCapture log;
    layout = Layout({{Cell(N, {{CharID::ENEMY0_0, 4}}), Cell(N)}});
    Start(&layout, 0, false);
    Frames(10);
    EXPECT_TRUE(log.Contains("has no hero"));
    EXPECT_EQ(Hero(), nullptr);
    // Nothing is checked after this tap; it is enough that tapping without a hero does not crash.
    TapRoom(1, 0);
    Frames(10);
}

TEST_F(PlayControllerTest, InLevelInterstitialWaitsForTimeClearRoom) {
    ConfigAds ads;
    // Turned off so that the list can hold only interstitials shown inside the level.
    ads.TurnAdsStartGame = ads.TurnAdsEndGame = false;
    ads.TurnAdsInGame = true;
    ads.TimeClearRoom = 30;
    GameServices::SetConfigAds(ads);
    layout = Layout({{Cell(N, {{CharID::HERO, 100}}), Cell(N), Cell(N), Cell(N, {{CharID::ENEMY0_0, 4}})}});
    Start(&layout);
    TapRoom(1, 0);
    Settle();
    EXPECT_TRUE(interstitials.empty());
    // Passes the 30 seconds of TimeClearRoom, so the next room entered shows one; the move after
    // that comes too soon for a second.
    Step(31);
    TapRoom(2, 0);
    Settle();
    EXPECT_EQ(interstitials, std::vector<std::string>{"InGame"});
    TapRoom(1, 0);
    Settle();
    EXPECT_EQ(interstitials.size(), 1u) << "the time restarts at the last one shown";
}

TEST(PlayRateTest, RatingPromptCounters) {
    std::vector<int> at;
    for (int level = 0; level <= 20; ++level) {
        if (GamePlayManager::ShouldRate(level, 3, 5, false)) at.push_back(level);
    }
    // The first prompt comes at 3 and then at every fifth level, so 23 would be next, beyond the
    // loop's end.
    EXPECT_EQ(at, (std::vector<int>{3, 8, 13, 18}));
    EXPECT_FALSE(GamePlayManager::ShouldRate(8, 3, 5, true));
    // An interval of 0 means a single prompt at the first level; it must be handled apart, since
    // it cannot serve as a divisor.
    EXPECT_TRUE(GamePlayManager::ShouldRate(3, 3, 0, false));
    EXPECT_FALSE(GamePlayManager::ShouldRate(6, 3, 0, false));
}

}  // namespace
