/*
 * Plays the shop through its own buttons and checks what that does to the player's record, the
 * currency count and the state shown on each offer. A test opens the shop through a frame manager,
 * finds offers by item id, sets the currency amount straight in the player data and invokes a
 * button's click event. The expected prices and names are read from the same item data the offers
 * carry, so the tests hold when those values are rebalanced.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/core/PoolManager.h"
#include "game/data/DataManager.h"
#include "game/play/actors/PlayHooks.h"
#include "game/scenes/ShopTemplates.h"
#include "game/screens/FrameManager.h"
#include "game/screens/ShopFrame.h"
#include "game/screens/SkinView.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
// The counter sits at namespace scope because the listener is a plain function with no object to
// write to. It outlives a test, so a test that reads it must set it to zero first.
int changes = 0;
void CountChange(const EventKey::EventSkinChange&) { ++changes; }

class ShopScreensTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Resources::Clear();
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->Initialize();
        GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        PlayHooks::Reset();
    }
    // Listeners are dropped before the base teardown, so an event raised while the fixture goes
    // down can't reach CountChange.
    void TearDown() override {
        EventDispatcher::Clear();
        GameFixture::TearDown();
        Resources::Clear();
    }
    ShopFrame* OpenShop() {
        GameObject* go = GameObject::Create<RectTransform>("FrameManager");
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        // The object stays inactive while the manager is added and given its template, so whatever
        // the manager does on activation already finds the shop in its list. Push comes after
        // activation for the same reason.
        go->SetActive(false);
        auto* m = go->AddComponent<FrameManager>();
        m->lstFrameCollectes.push_back(ShopTemplates::ShopFrame());
        go->SetActive(true);
        ShopFrame* shop = m->Push<ShopFrame>();
        Frames(2);
        return shop;
    }
    // Searches the views of all three tabs, whichever is open, and skips dead handles and views
    // without item data. It returns null when no offer has the id, so callers check the result
    // before using it.
    SkinView* Offer(ShopFrame* shop, ItemID id) {
        for (auto& h : shop->Views())
            if (SkinView* v = h.Get(); v && v->itemData && v->itemData->ItemID() == id) return v;
        return nullptr;
    }
    // "worn", "wear" or "buy": what the offer lets the player do now.
    static std::string State(SkinView* v) {
        // Index 0 is the buy button and index 1 the wear button. With both off, the worn mark
        // decides between "worn" and "none". "both" and "none" are results no test expects, so a
        // wrong mix of buttons shows by name in the failure message.
        const bool buy = v->displayObj->CheckActiveByIndex(0);
        const bool wear = v->displayObj->CheckActiveByIndex(1);
        if (!buy && !wear) return v->objWorn->activeSelf() ? "worn" : "none";
        return buy ? (wear ? "both" : "buy") : "wear";
    }
    int Count(ItemID id) { return data->PlayerData().GetItemSaveByItemId(id).Amount(); }
    static int Price(SkinView* v) { return v->skinItemData->Price().ItemStackDetail.Amount(); }
    DataManager* data = nullptr;
};
}  // namespace

TEST_F(ShopScreensTest, EverySkinIsOnSaleInTheTabOfItsCurrencyAndTheGoldTabOpensFirst) {
    ShopFrame* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    int skins = 0;
    // The expected number is counted from the item list, so a skin added to the data must also get
    // an offer for this to pass.
    for (const ItemData* item : data->LstItem()) skins += IsSkin(item->ItemID()) ? 1 : 0;
    EXPECT_EQ(shop->Views().size(), static_cast<size_t>(skins));
    for (auto& h : shop->Views()) {
        const ItemStack& price = h->skinItemData->Price().ItemStackDetail;
        EXPECT_TRUE(IsCurrency(price.ItemID())) << h->itemData->NameItem();
        EXPECT_GT(price.Amount(), 0) << h->itemData->NameItem();
    }
    EXPECT_TRUE(shop->tabGold.skinViewContainer->activeSelf());
    EXPECT_FALSE(shop->tabGem.skinViewContainer->activeSelf());
    EXPECT_FALSE(shop->tabCrystal.skinViewContainer->activeSelf());
    // Pairs the button's own image colour with its caption's colour, so one comparison covers a
    // tab's look: black with white text when selected, the reverse when not.
    auto look = [](Button* b) {
        return std::make_pair(b->gameObject()->GetComponent<Image>()->color,
                              b->gameObject()->GetComponentInChildren<Text>()->color);
    };
    const Color black(0, 0, 0, 1), white(1, 1, 1, 1);
    EXPECT_EQ(look(shop->BtnGold.Get()), std::make_pair(black, white));
    EXPECT_EQ(look(shop->BtnGem.Get()), std::make_pair(white, black));
    shop->BtnGem->onClick.Invoke();
    EXPECT_EQ(look(shop->BtnGem.Get()), std::make_pair(black, white));
    EXPECT_EQ(look(shop->BtnGold.Get()), std::make_pair(white, black));
    EXPECT_TRUE(shop->tabGem.skinViewContainer->activeSelf());
    EXPECT_FALSE(shop->tabGold.skinViewContainer->activeSelf());
}

TEST_F(ShopScreensTest, BuyingSpendsThePriceOnceWearsTheSkinAndRefreshesBothOffers) {
    ShopFrame* shop = OpenShop();
    SkinView* starter = Offer(shop, ItemID::Skin_00);
    SkinView* ranger = Offer(shop, ItemID::Skin_02);
    ASSERT_TRUE(starter && ranger);
    EXPECT_EQ(State(starter), "worn");
    EXPECT_EQ(State(ranger), "buy");
    EXPECT_EQ(ranger->itemView->Model(), ranger->skinItemData->Price().ItemStackDetail) << "price shown";
    changes = 0;
    EventDispatcher::AddListener(&CountChange);
    // The 7 left over pins the charge: at a price of 100 the player starts with 107 and must end
    // with 7, while a purchase that took nothing would leave 107.
    data->PlayerData().GetItemSaveByItemId(ItemID::COIN).amount = Price(ranger) + 7;
    ranger->btn_Buy->onClick.Invoke();
    EXPECT_EQ(Count(ItemID::COIN), 7);
    EXPECT_EQ(data->PlayerData().SkinID, ItemID::Skin_02);
    // Buying also puts the skin on, yet listeners must hear of one change, not two.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(State(ranger), "worn");
    EXPECT_EQ(State(starter), "wear");
    EXPECT_EQ(shop->PreviewSkin(), ranger->skinItemData->NameSkin());
    EXPECT_EQ(shop->txtSkinName->text(), ranger->itemData->NameItem());

    // Wearing an owned skin again costs nothing.
    starter->btn_Use->onClick.Invoke();
    EXPECT_EQ(Count(ItemID::COIN), 7);
    EXPECT_EQ(data->PlayerData().SkinID, ItemID::Skin_00);
    EXPECT_EQ(State(ranger), "wear");
    EXPECT_EQ(State(starter), "worn");

    // The record on disk already has the purchase.
    std::ifstream in(data->pathFlie());
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    // The starter is expected here and not the bought skin, because it was put on last: the file
    // has to follow each change of skin. A record without the key gives -1.
    EXPECT_EQ(saved.value("SkinID", -1), static_cast<int>(ItemID::Skin_00));
}

TEST_F(ShopScreensTest, TooFewCoinsChangesNothingAndSaysNotEnough) {
    ShopFrame* shop = OpenShop();
    SkinView* wizard = Offer(shop, ItemID::Skin_03);
    ASSERT_NE(wizard, nullptr);
    // One coin short is the nearest amount that must still be refused.
    data->PlayerData().GetItemSaveByItemId(ItemID::COIN).amount = Price(wizard) - 1;
    // Counted after the coin record was fetched, so a record made by that lookup can't pass for a
    // change. The refused purchase must not leave a line for the skin either.
    const size_t lines = data->PlayerData().Eventory.size();
    wizard->btn_Buy->onClick.Invoke();
    EXPECT_EQ(PlayHooks::LastNotice(), "Not Enough!!");
    EXPECT_EQ(Count(ItemID::COIN), Price(wizard) - 1);
    EXPECT_EQ(data->PlayerData().SkinID, ItemID::Skin_00);
    EXPECT_FALSE(data->PlayerData().Enought(ItemID::Skin_03));
    EXPECT_EQ(data->PlayerData().Eventory.size(), lines);
    EXPECT_EQ(State(wizard), "buy");
}

TEST_F(ShopScreensTest, AnOfferInAHiddenTabShowsTheWornSkinChangedMeanwhile) {
    ShopFrame* shop = OpenShop();
    shop->BtnGem->onClick.Invoke();
    SkinView* knight = Offer(shop, ItemID::Skin_05);
    ASSERT_NE(knight, nullptr);
    // Exactly the price must be enough, the other side of the limit from being one short.
    data->PlayerData().GetItemSaveByItemId(ItemID::GEM).amount = Price(knight);
    knight->btn_Buy->onClick.Invoke();
    EXPECT_EQ(State(knight), "worn");
    shop->BtnGold->onClick.Invoke();
    SkinView* starter = Offer(shop, ItemID::Skin_00);
    EXPECT_EQ(State(starter), "wear");
    // The knight's offer is in the hidden gem tab while the worn skin changes, so its state is
    // read only after that tab is opened again.
    starter->btn_Use->onClick.Invoke();
    shop->BtnGem->onClick.Invoke();
    EXPECT_EQ(State(knight), "wear") << "refreshed when its tab came back";
}
