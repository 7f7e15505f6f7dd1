#include <gtest/gtest.h>

#include "game/data/SaveDate.h"
#include "game/play/level/LevelCatalog.h"
#include "game/play/level/LevelSource.h"
#include "game/rules/LevelRules.h"
#include "tests/game/play/level/LevelFixture.h"
#include "tools/levels/LevelChecker.h"

namespace {

class LevelSourceTest : public LevelFixture {
  protected:
    void TearDown() override {
        LevelSource::PlayCampaign();
        LevelFixture::TearDown();
    }
    int Coins() { return manager->PlayerData().GetItemSaveByItemId(ItemID::COIN).Amount(); }
};

}  // namespace

// A week of daily castles, one for each weekday's grid and win condition, through the game's own level
// loader and the campaign's level checker: every room becomes a room of the level, nothing is refused.
TEST_F(LevelSourceTest, AWeekOfCastlesLoadInTheGameAndPassTheChecker) {
    const levels::LevelChecker checker(levels::DefaultCatalog());
    for (long long day = 20821; day < 20828; ++day) {
        const std::optional<levels::DailyCastle> castle =
            levels::DailyCastle::ForDay(day, levels::GameCastleCharacters(), levels::DefaultCatalog());
        ASSERT_TRUE(castle) << day;
        const auto tmpl = LevelTemplateBuilder::Build(nlohmann::json::parse(castle->model.ToJson()), "daily");
        ASSERT_TRUE(tmpl) << day;
        const levels::LevelRules rules(castle->model, levels::DefaultCatalog());
        EXPECT_EQ(tmpl->GetComponent<LevelGame>()->LstRoom().size(), rules.Rooms().size()) << day;
        const levels::LevelReport report = checker.Check(castle->model, "day " + std::to_string(day));
        for (const std::string& e : report.errors) ADD_FAILURE() << e;
        EXPECT_TRUE(report.solvable) << day;
    }
}

// The daily castle is built under a number of its own, which leaves the campaign's counter alone; its first
// win pays the stars' coins through the wallet once, a second win nothing.
TEST_F(LevelSourceTest, TheDailyCastleIsALevelOfItsOwnAndPaysOnce) {
    manager->PlayerData().Level = 7;
    LevelSource::Pick pick;
    LevelSource::Next(7, pick);
    EXPECT_EQ(pick.levelLoad, 7) << "the campaign by default";
    EXPECT_EQ(pick.kind, LevelSource::Kind::CAMPAIGN);

    ASSERT_TRUE(LevelSource::PlayDaily());
    const levels::DailyCastle* castle = LevelSource::Today();
    ASSERT_TRUE(castle);
    EXPECT_EQ(castle->day, SaveDate::TodayNumber());
    LevelGame* level = LevelSource::Next(7, pick);
    ASSERT_TRUE(level);
    EXPECT_EQ(pick.kind, LevelSource::Kind::DAILY);
    EXPECT_EQ(pick.levelLoad, LevelSource::DailyLevel(static_cast<int>(castle->day)));
    EXPECT_EQ(level->Level(), 0) << "no campaign guide or showcase on the daily castle";
    EXPECT_EQ(manager->PlayerData().dailyCastle.Result(static_cast<int>(castle->day)), DailyCastleDay::TRIED);

    const int before = Coins();
    EXPECT_EQ(LevelSource::Won(), LevelSource::Coins(castle->stars));
    EXPECT_EQ(Coins(), before + LevelSource::Coins(castle->stars));
    EXPECT_EQ(LevelSource::Won(), 0);
    EXPECT_EQ(Coins(), before + LevelSource::Coins(castle->stars));
    EXPECT_EQ(manager->PlayerData().Level, 7);
    EXPECT_EQ(manager->PlayerData().dailyCastle.StreakOn(static_cast<int>(castle->day)), 1);
    // The victory screen then offers only what was picked up on the way.
    const std::vector<ItemStack> shown = LevelSource::VictoryReward(pick.levelLoad, 12, 1);
    EXPECT_EQ(shown[0].Amount(), 12);
    EXPECT_EQ(shown[1].Amount(), 1);

    LevelSource::PlayCampaign();
    LevelSource::Next(7, pick);
    EXPECT_EQ(pick.levelLoad, 7);
}

// The choice belongs to the context handed in: a context of its own starts on the campaign, and the first
// one keeps what it chose.
TEST_F(LevelSourceTest, TheChoiceIsTheContexts) {
    LevelSource::PlayCastle({[] { return static_cast<LevelGame*>(nullptr); }, "KEEP", nullptr});
    {
        GameContext other;
        GameContext::Use(&other);
        EXPECT_EQ(LevelSource::Chosen(), LevelSource::Kind::CAMPAIGN);
        ASSERT_TRUE(LevelSource::PlayDaily());
        GameContext::Use(&context);
    }
    EXPECT_EQ(LevelSource::Chosen(), LevelSource::Kind::CASTLE);
}

TEST(LevelSource, CoinsByStars) {
    EXPECT_EQ(LevelSource::Coins(1), 50);
    EXPECT_EQ(LevelSource::Coins(2), 100);
    EXPECT_EQ(LevelSource::Coins(3), 200);
}
