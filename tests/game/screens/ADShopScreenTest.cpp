/*
 * Drives the advertisement shop through its real frame: a test taps an offer, lets the
 * advertisement run and closes it, then looks at the player's data. Two amounts are kept per item,
 * the one owned and the count of advertisements watched towards the next grant. The label shows
 * that count against the offer's limit. The last test also reads the save file, to see when the
 * grant reaches it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/object/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PoolManager.h"
#include "game/meta/CollectionController.h"
#include "game/play/actors/PlayHooks.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/ShopTemplates.h"
#include "game/screens/ADShopFrame.h"
#include "game/screens/FrameManager.h"
#include "game/screens/ItemADShop.h"
#include "sdk/AdMediation.h"
#include "tests/game/services/ServicesTest.h"

namespace {
class ADShopScreenTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Resources::Clear();
        PlayHooks::Reset();
        player = &AddPlayer(1);
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("FrameManager");
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        // The manager is added to an inactive object so that the shop template is in its list
        // before the object is activated.
        go->SetActive(false);
        frames = go->AddComponent<FrameManager>();
        frames->lstFrameCollectes.push_back(ShopTemplates::ADShopFrame());
        go->SetActive(true);
    }
    void TearDown() override {
        PlayHooks::Reset();
        ServicesTest::TearDown();
        engine::Resources::Clear();
    }
    // Finds an offer by the item it grants, or null if there is none. The shop must be pushed
    // first, as every test does.
    ItemADShop* Offer(ItemID id) {
        for (ItemADShop* o :
             frames->GetFrame<ADShopFrame>()->gameObject()->GetComponentsInChildren<ItemADShop>())
            if (o->reward.ItemID() == id) return o;
        return nullptr;
    }
    // Taps the offer and sits through the advertisement.
    void Watch(ItemADShop* offer) {
        offer->btnAds->onClick.Invoke();
        Step(11);
        sdk::AdMediation::CloseAd();
        Step(2);
    }
    int Count(ItemID id) { return player->GetItemSaveByItemId(id).Amount(); }
    PlayerData* player = nullptr;
    FrameManager* frames = nullptr;
};
}  // namespace

TEST_F(ADShopScreenTest, TheThirdAdvertisementGrantsTheRewardAndTheCountStartsAgain) {
    StartAds();
    Step(2);
    ASSERT_NE(frames->Push<ADShopFrame>(), nullptr);
    Frames(2);
    ItemADShop* gems = Offer(ItemID::GEM);
    ASSERT_NE(gems, nullptr);
    gems->numberAds = 3;
    // Setting the limit alone does not redraw the label, so it is refreshed before its text is
    // checked.
    gems->UpdateValue();
    EXPECT_EQ(gems->txtCount->text(), "0 / 3");
    // Compared as a difference, so the test does not depend on what a player starts with.
    const int before = Count(ItemID::GEM);
    Watch(gems);
    Watch(gems);
    EXPECT_EQ(gems->txtCount->text(), "2 / 3");
    EXPECT_EQ(Count(ItemID::GEM), before);
    Watch(gems);
    EXPECT_EQ(gems->txtCount->text(), "0 / 3");
    EXPECT_EQ(Count(ItemID::GEM), before + gems->reward.Amount()) << "credited once";
    EXPECT_EQ(player->GetItemSaveByItemIdADShop(ItemID::GEM).Amount(), 0);
}

TEST_F(ADShopScreenTest, AnAdvertisementNotWatchedToTheEndChangesNothing) {
    StartAds();
    // Watch still waits and closes as usual; only the withheld reward sets this run apart from a
    // successful one.
    Knobs().mediation.rewarded.rewardGranted = false;
    Step(2);
    frames->Push<ADShopFrame>();
    Frames(2);
    ItemADShop* coins = Offer(ItemID::COIN);
    Watch(coins);
    EXPECT_EQ(PlayHooks::LastNotice(), "Ads are not ready!");
    EXPECT_EQ(player->GetItemSaveByItemIdADShop(ItemID::COIN).Amount(), 0);
    EXPECT_EQ(coins->txtCount->text(), "0 / " + std::to_string(coins->numberAds));
}

// The grant and the restarted count are on the disk a few frames after the advertisement closes, while
// the icons are still in flight: a kill then keeps it.
TEST_F(ADShopScreenTest, TheGrantIsOnTheDiskBeforeItsIconsLand) {
    // The pool and the collection effect exist only in this test, since it needs icons that really
    // fly.
    engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    engine::Instantiate(ManagerTemplates::Collection());
    StartAds();
    Step(2);
    frames->Push<ADShopFrame>();
    Frames(2);
    ItemADShop* gems = Offer(ItemID::GEM);
    gems->numberAds = 1;
    const int before = Count(ItemID::GEM);
    // Watch is not used here because its two seconds after closing could let the icons land; three
    // frames keep them in the air.
    gems->btnAds->onClick.Invoke();
    Step(11);
    sdk::AdMediation::CloseAd();
    Frames(3);
    ASSERT_EQ(player->GetItemSaveByItemIdADShop(ItemID::GEM).Amount(), 0) << "granted";
    EXPECT_GT(CollectionController::Arriving(ItemID::GEM), 0) << "its icons are on the way";
    const auto text = engine::FileUtil::ReadAll(engine::DataFolder::File(DataManager::FILE_DATA_NAME));
    ASSERT_TRUE(text);
    // The file is parsed into a separate PlayerData, so values held only in memory cannot satisfy
    // the checks below.
    PlayerData disk = PlayerData::FromJson(nlohmann::json::parse(*text));
    EXPECT_EQ(disk.GetItemSaveByItemId(ItemID::GEM).Amount(), before + gems->reward.Amount());
    EXPECT_EQ(disk.GetItemSaveByItemIdADShop(ItemID::GEM).Amount(), 0);
}
