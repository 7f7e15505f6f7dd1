/*
 * Checks how rewards fly to the counters at the top of the screen and how those counters catch up.
 * StartCollection sends out pooled icons and calls back once, when the last one lands; a counter
 * holds back an amount that is still in flight. The fixture wires a controller by hand with two
 * targets far apart, so that an icon's final x position tells which counter it reached. Tests step
 * time part of the way to look at a flight and two seconds to see it finished.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/core/PoolManager.h"
#include "game/data/DataManager.h"
#include "game/meta/CollectionController.h"
#include "game/meta/ItemListener.h"
#include "game/services/GameMobileNotifications.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
class CollectionTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->SetPlayerData(PlayerData::CreateNew());
        GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        GameObject* root = GameObject::Create<RectTransform>("Collection");
        // The object stays inactive until its fields are filled, so nothing that runs on
        // activation meets a half-wired controller.
        root->SetActive(false);
        cc = root->AddComponent<CollectionController>();
        cc->rectTransform = static_cast<RectTransform*>(root->transform());
        auto target = [&](const char* name, Vec3 at) {
            GameObject* go = GameObject::Create<RectTransform>(name, root->transform());
            go->transform()->SetPosition(at);
            return static_cast<RectTransform*>(go->transform());
        };
        cc->packItem = target("Coins", {100, 1800, 0});
        cc->packItemGem = target("Gems", {900, 1800, 0});
        GameObject* item = GameObject::Create<RectTransform>("Icon", root->transform());
        auto* fly = item->AddComponent<CollectionItem>();
        fly->img = item->AddComponent<Image>();
        fly->timeTarget = 0.5f;
        // The template icon is inactive and so never adds to the count in Flying.
        item->SetActive(false);
        cc->collecItemPref = fly;
        GameObject* panel = GameObject::Create<RectTransform>("Panel", root->transform());
        cc->areaViewInfo = static_cast<RectTransform*>(panel->transform());
        cc->posShow = {0, 0};
        cc->posHide = {0, 300};
        // The two positions lie 300 apart, so at this speed a slide takes half a second and is
        // over within the one-second steps below.
        cc->speedMove = 600;
        root->SetActive(true);
    }
    void TearDown() override {
        // The dispatcher is static: listeners left in it would outlive this test's objects and be
        // reached by the next test.
        EventDispatcher::Clear();
        GameFixture::TearDown();
    }
    int Flying() const {
        int n = 0;
        for (CollectionItem* i : FindObjectsOfType<CollectionItem>())
            n += i->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    int Amount(ItemID id) const { return ItemListener::CurrentAmount(id); }
    DataManager* data = nullptr;
    CollectionController* cc = nullptr;
};
}  // namespace

TEST_F(CollectionTest, IconCountsFollowTheAmountCappedAtFive) {
    struct Case {
        int amount, icons;
    } cases[] = {{1, 1}, {3, 3}, {5, 5}, {1000, 5}};
    for (auto c : cases) {
        int calls = 0;
        cc->StartCollection(ItemStack(ItemID::COIN, c.amount), {540, 900, 0}, [&] { ++calls; });
        EXPECT_EQ(Flying(), c.icons) << c.amount;
        Step(2);
        EXPECT_EQ(calls, 1) << "one call when the last icon lands";
        EXPECT_EQ(Flying(), 0);
    }
    // The four rounds send out 1 + 3 + 5 + 5 = 14 icons, yet only five are ever created.
    EXPECT_EQ(cc->CreatedCount(), 5) << "landed icons are reused";
}

// With nothing to fly there is no last landing, so the callback never comes; a caller must not
// wait for it when the amount may be zero.
TEST_F(CollectionTest, ZeroAmountNeitherFliesNorCallsBack) {
    bool called = false;
    cc->StartCollection(ItemStack(ItemID::COIN, 0), {540, 900, 0}, [&] { called = true; });
    cc->StartCollection(std::vector<ItemStack>{}, {540, 900, 0}, [&] { called = true; });
    Step(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(cc->CreatedCount(), 0);
}

TEST_F(CollectionTest, GemsFlyToTheGemCounterAndTheRewardIsCreditedOnLanding) {
    int before = Amount(ItemID::GEM);
    ItemStack gems(ItemID::GEM, 1000);
    // Here the callback itself does the crediting, so the amount can only change on landing.
    cc->StartCollection(gems, {540, 900, 0}, [&] { data->PlayerData().AddItem(gems); });
    Step(0.5f);
    EXPECT_EQ(Amount(ItemID::GEM), before) << "nothing is credited while the icons fly";
    CollectionItem* last = nullptr;
    // Any one of the icons will do. The pointer can be used after the landing because icons go
    // back to the pool and are not destroyed.
    for (CollectionItem* i : FindObjectsOfType<CollectionItem>()) last = i;
    Step(2);
    EXPECT_EQ(Amount(ItemID::GEM), before + 1000);
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->transform()->position().x, 900, 1) << "landed on the gem counter";
}

TEST_F(CollectionTest, AnIconDisabledInFlightNeverCallsBack) {
    bool called = false;
    cc->StartCollection(ItemStack(ItemID::COIN, 1), {540, 900, 0}, [&] { called = true; });
    Step(0.1f);
    // A single coin sends a single icon, so disabling it leaves nothing that could land and
    // trigger the callback.
    for (CollectionItem* i : FindObjectsOfType<CollectionItem>()) i->gameObject()->SetActive(false);
    Step(2);
    EXPECT_FALSE(called);
}

TEST_F(CollectionTest, PanelHidesInTheGameAndWorldMapScenesAndShowsElsewhere) {
    for (auto [name, index] : {std::pair{"Home", 1}, {"Game", 2}, {"Continents", 3}})
        SceneManager::RegisterScene(name, index, [](Scene&) {});
    // Loading a scene clears the old one away; the controller and the player data have to survive
    // both loads.
    DontDestroyOnLoad(cc->gameObject());
    DontDestroyOnLoad(data->gameObject());
    Frames(1);
    RectTransform* panel = cc->areaViewInfo.Get();
    SceneManager::LoadScene("Game");
    Step(1);
    EXPECT_EQ(panel->anchoredPosition(), cc->posHide);
    SceneManager::LoadScene("Home");
    Step(1);
    EXPECT_EQ(panel->anchoredPosition(), cc->posShow);
    bool shown = false;
    cc->ShowRecive([&] { shown = true; });
    Step(0.05f);
    EXPECT_TRUE(shown) << "already in place: the slide takes no time";
}

TEST_F(CollectionTest, CountersRecountOnEveryChangeAndLandOnTheNewAmount) {
    // The listener is added to an inactive object so that its item and format are set before it is
    // first enabled.
    auto counter = [&](ItemID id) {
        GameObject* go = GameObject::Create<RectTransform>("Counter");
        go->SetActive(false);
        auto* l = go->AddComponent<ItemListener>();
        l->itemID = id;
        l->format = "#,##0";
        l->txt_Amount = go->AddComponent<Text>();
        go->SetActive(true);
        return l;
    };
    ItemListener* coins = counter(ItemID::COIN);
    ItemListener* gems = counter(ItemID::GEM);
    Frames(1);
    int startCoins = coins->cur_int;
    EXPECT_EQ(coins->txt_Amount->text(), ItemListener::Format(startCoins, "#,##0"));
    data->PlayerData().AddItem(ItemStack(ItemID::COIN, 1000));
    // The count runs for half a second, so 0.25 seconds lands between the old and the new amount.
    // The further 0.4 seconds below makes 0.65, past the end.
    Step(0.25f);
    std::string midway = coins->txt_Amount->text();
    EXPECT_NE(midway, ItemListener::Format(startCoins, "#,##0"));
    EXPECT_NE(midway, ItemListener::Format(startCoins + 1000, "#,##0")) << "counts up over half a second";
    Step(0.4f);
    EXPECT_EQ(coins->cur_int, startCoins + 1000);
    EXPECT_EQ(coins->txt_Amount->text(), ItemListener::Format(startCoins + 1000, "#,##0"));
    EXPECT_EQ(gems->cur_int, ItemListener::CurrentAmount(ItemID::GEM))
        << "the gem counter recounts to its own amount";
}

// A reward is credited at the claim; its counter shows it when the icons land, or at once when the flight is
// cut short, and never loses it.
TEST_F(CollectionTest, ACounterCountsACreditedRewardInWhenItsIconsLand) {
    GameObject* go = GameObject::Create<RectTransform>("Counter");
    go->SetActive(false);
    auto* coins = go->AddComponent<ItemListener>();
    // Item and format keep their defaults; the test relies on these being coins and plain digits,
    // as it compares the text with std::to_string.
    coins->txt_Amount = go->AddComponent<Text>();
    go->SetActive(true);
    Frames(1);
    const int start = coins->cur_int;
    // One counter goes through both rounds, so the second starts 100 higher. That is why each
    // round reads its own starting amount and the total rises by 200.
    for (bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "icons disabled in flight" : "icons land");
        const int had = ItemListener::CurrentAmount(ItemID::COIN);
        // The credit comes before the flight, with no frame between the two calls, so the counter
        // has no chance to show the new amount early.
        data->PlayerData().AddItem(ItemStack(ItemID::COIN, 100));
        cc->StartCollection(ItemStack(ItemID::COIN, 100), {540, 900, 0}, nullptr);
        Step(0.3f);
        EXPECT_EQ(coins->txt_Amount->text(), std::to_string(had)) << "the counter waits for the icons";
        if (cutShort)
            for (CollectionItem* i : FindObjectsOfType<CollectionItem>()) i->gameObject()->SetActive(false);
        // Covers the rest of the flight and the half-second count that follows it.
        Step(2);
        EXPECT_EQ(coins->cur_int, had + 100);
        EXPECT_EQ(coins->txt_Amount->text(), std::to_string(had + 100));
        // The amount in flight must drop back to zero even when the icons are cut short, or the
        // counter would go on holding it back.
        EXPECT_EQ(CollectionController::Arriving(ItemID::COIN), 0);
    }
    EXPECT_EQ(coins->cur_int, start + 200);
}

// Grouping works on the digits and leaves the sign alone: three digits get no comma, and -1000
// becomes "-1,000".
TEST(ItemListenerFormat, PlainAndGroupedFormats) {
    EXPECT_EQ(ItemListener::Format(1234567, "0"), "1234567");
    EXPECT_EQ(ItemListener::Format(1234567, "#,##0"), "1,234,567");
    EXPECT_EQ(ItemListener::Format(999, "#,##0"), "999");
    EXPECT_EQ(ItemListener::Format(-1000, "#,##0"), "-1,000");
}

TEST_F(CollectionTest, QuittingSchedulesNoReminderAndRaisesNothing) {
    auto* n = GameObject::Create("Notifications")->AddComponent<GameMobileNotifications>();
    // Capture begins after the component is created, so the entries cover only the quit.
    LogCapture logs;
    n->OnApplicationQuit();
    EXPECT_TRUE(logs.Entries().empty());
    EXPECT_EQ(GameMobileNotifications::BackDays(),
              (std::vector<int>{1, 2, 4, 6, 8, 10, 12, 15, 18, 22, 26, 30}));
}

TEST_F(CollectionTest, AListFliesOneIconPerStackToTheCoinCounter) {
    int calls = 0;
    std::vector<ItemStack> rewards{ItemStack(ItemID::GEM, 50), ItemStack(ItemID::COIN, 200),
                                   ItemStack(ItemID::CRYSTAL, 1)};
    // In a list of several stacks the amounts do not matter: 50, 200 and 1 give one icon each.
    // Gems go to the coin counter here too, unlike a stack sent on its own.
    cc->StartCollection(rewards, {540, 900, 0}, [&] { ++calls; });
    EXPECT_EQ(Flying(), 3);
    // Gathered in flight, then read after landing to see where each icon came down.
    std::vector<CollectionItem*> icons = FindObjectsOfType<CollectionItem>();
    Step(2);
    EXPECT_EQ(calls, 1);
    for (CollectionItem* i : icons)
        EXPECT_NEAR(i->transform()->position().x, 100, 1) << "every icon to the coin counter";
    calls = 0;
    // A list with a single stack goes by amount again, so four gems give four icons and not one.
    cc->StartCollection(std::vector<ItemStack>{ItemStack(ItemID::GEM, 4)}, {540, 900, 0}, [&] { ++calls; });
    EXPECT_EQ(Flying(), 4) << "a list of one is the single-stack form";
    Step(2);
    EXPECT_EQ(calls, 1);
}
