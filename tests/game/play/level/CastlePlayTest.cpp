#include <gtest/gtest.h>

#include "game/play/level/LevelSource.h"
#include "tests/game/play/level/PlayFixture.h"

// A castle handed to the level source (a workshop castle's play-test) against the campaign's level and the
// day's castle, through the real Game scene with its HUD: what the title says, which advertisements the
// attempt asks for, and where it ends.
namespace {

constexpr int N = 1;

class CastlePlayTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Every switch on and no wait between in-level advertisements: whatever the attempt may ask for,
        // it asks.
        ConfigAds loud;
        loud.TurnAdsStartGame = loud.TurnAdsEndGame = loud.TurnAdsInGame = true;
        loud.TimeClearRoom = 0;
        GameServices::SetConfigAds(loud);
        // The campaign's level: two rooms, so a castle of three is told apart.
        campaign = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 4}})}});
    }

    // A castle of three rooms: a coin to clear a room without winning, then an enemy the hero of 10 beats
    // (or, `strong`, one that beats it).
    void HandIn(const std::string& name, bool strong = false) {
        const nlohmann::json layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::COIN, 1}}),
                                               Cell(N, {{CharID::ENEMY0_0, strong ? 40 : 4}})}});
        castle = LevelTemplateBuilder::Build(layout, "castle");
        LevelSource::PlayCastle({[this]() -> LevelGame* {
                                     ++made;
                                     return castle ? castle->GetComponent<LevelGame>() : nullptr;
                                 },
                                 name, [this](bool won) { ended.push_back(won); }});
    }

    // The scene built with the HUD listening before the controller's first attempt.
    GameFrame* StartWithHud(int levelCounter = 0) {
        Start(&campaign, levelCounter, false);
        GameFrame* hud = PushHud();
        Settle(6);
        return hud;
    }

    std::string Title(const GameFrame* hud) const { return hud->txt_UI.Get()->text(); }
    size_t Rooms() const { return Level() ? Level()->LstRoom().size() : 0; }

    nlohmann::json campaign;
    std::unique_ptr<engine::GameObject> castle;
    int made = 0;
    std::vector<bool> ended;
};

struct StartCase {
    const char* what;
    std::optional<std::string> castleName;  // handed in, or not
    bool daily;
    std::string title;
    size_t rooms;  // 0: not checked
    std::vector<std::string> interstitials;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }

class CastleStartTest : public CastlePlayTest, public testing::WithParamInterface<StartCase> {};

TEST_P(CastleStartTest, TheTitleAndTheStartAdvertisementFollowWhatIsPlayed) {
    const StartCase& c = GetParam();
    if (c.castleName) HandIn(*c.castleName);
    if (c.daily) {
        ASSERT_TRUE(LevelSource::PlayDaily());
    }
    GameFrame* hud = StartWithHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(Title(hud), c.title);
    if (c.rooms) {
        EXPECT_EQ(Rooms(), c.rooms);
    }
    EXPECT_EQ(interstitials, c.interstitials);
    EXPECT_EQ(Play()->PlaysOtherLevel(), c.castleName.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    WhatIsPlayed, CastleStartTest,
    testing::Values(StartCase{"campaign", std::nullopt, false, "LEVEL 1", 2, {"game_start"}},
                    StartCase{"named castle", "MOAT HOUSE", false, "MOAT HOUSE", 3, {}},
                    StartCase{"castle without a name", "", false, "PLAY-TEST", 3, {}},
                    // The day's castle is a level like any other to the player: it starts as one does.
                    StartCase{"daily castle", std::nullopt, true, "DAILY CASTLE", 0, {"game_start"}}),
    [](const testing::TestParamInfo<StartCase>& param) {
        std::string name = param.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// Won: no in-level, end or rating advertisement, no victory screen, no counter moved and nothing to
// resume; the one who handed the castle in hears of it two seconds on, and the campaign is chosen again.
TEST_F(CastlePlayTest, AWonPlayTestEndsWithWhoHandedItInAndLeavesTheCampaignAlone) {
    ConfigRate rate;
    rate.LevelStartRate = 0;
    rate.LoopRate = 0;
    GameServices::SetConfigRate(rate);
    HandIn("MOAT HOUSE");
    StartWithHud();
    ASSERT_EQ(Rooms(), 3u);
    TapRoom(1, 0);
    Settle();
    TapRoom(2, 0);
    Settle();
    EXPECT_EQ(Hero()->Power(), 14);
    Step(1.5f);
    EXPECT_TRUE(ended.empty()) << "the win is seen first";
    Step(1);
    EXPECT_EQ(ended, std::vector<bool>{true});
    EXPECT_TRUE(interstitials.empty());
    EXPECT_TRUE(victories.empty());
    EXPECT_EQ(rates, 0);
    EXPECT_EQ(manager->PlayerData().Level, 0);
    EXPECT_NE(Play()->LevelSave().Level, 0) << "no level in progress";
    EXPECT_EQ(LevelSource::Chosen(), LevelSource::Kind::CAMPAIGN);
}

// Lost: no defeat screen or advertisement; a replay before the end is told plays the castle again, made
// afresh, and only the attempt that ends is reported.
TEST_F(CastlePlayTest, ALostPlayTestReplaysTheCastleAndEndsOnce) {
    HandIn("", true);
    StartWithHud();
    TapRoom(2, 0);  // locked: nothing
    TapRoom(1, 0);
    Settle();
    TapRoom(2, 0);
    Settle();
    for (int i = 0; i < 200 && Status() != HeroMain::Status::DIE; ++i) Frames(1);
    ASSERT_EQ(Status(), HeroMain::Status::DIE);
    Step(1);
    Play()->Replay();
    Settle(6);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(Rooms(), 3u);
    EXPECT_TRUE(ended.empty()) << "the replay took the defeat's end back";
    TapRoom(1, 0);
    Settle();
    TapRoom(2, 0);
    Settle();
    Step(4);
    EXPECT_EQ(ended, std::vector<bool>{false});
    EXPECT_EQ(defeats, 0);
    EXPECT_TRUE(interstitials.empty());
}

// A castle that cannot be built is said so, and the campaign's level is played in its place.
TEST_F(CastlePlayTest, ACastleThatCannotBeBuiltFallsBackToTheCampaign) {
    HandIn("BROKEN");
    castle.reset();
    engine::LogCapture log;
    GameFrame* hud = StartWithHud();
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "the castle \"BROKEN\" cannot be built"));
    EXPECT_EQ(Rooms(), 2u);
    EXPECT_EQ(Title(hud), "LEVEL 1");
    EXPECT_FALSE(Play()->PlaysOtherLevel());
    EXPECT_EQ(LevelSource::Chosen(), LevelSource::Kind::CAMPAIGN);
}

}  // namespace
