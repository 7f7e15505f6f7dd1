#include "game/screens/ItemADShop.h"

#include "game/core/Counter.h"
#include "game/data/DataManager.h"
#include "game/data/Wallet.h"
#include "game/meta/CollectionController.h"
#include "game/play/actors/PlayHooks.h"
#include "game/services/GameAds.h"
#include "game/services/GameEvent.h"

// The click token is left at its default of 0, because a copy has registered no listener yet and
// must not remove one by the source's token.
ItemADShop::ItemADShop(const ItemADShop& o)
    : engine::Behaviour(o),
      isv(o.isv),
      numberAds(o.numberAds),
      txtCount(o.txtCount),
      btnAds(o.btnAds),
      reward(o.reward) {}

// Points into the live player data, so writing through it changes the saved progress. Null when
// there is no DataManager.
ItemStack* ItemADShop::itemSave() const {
    DataManager* dm = DataManager::Current();
    return dm ? &dm->PlayerData().GetItemSaveByItemIdADShop(reward.ItemID()) : nullptr;
}

// The listener is added here and removed in OnDisable, so switching the offer off and on does not
// make one click count twice.
void ItemADShop::OnEnable() {
    if (engine::Button* b = btnAds.Get())
        clickToken = b->onClick.AddListener([self = engine::Handle<ItemADShop>(this)] {
            if (ItemADShop* i = self.Get()) i->GetReward();
        });
    UpdateValue();
}

void ItemADShop::OnDisable() {
    if (engine::Button* b = btnAds.Get(); b && clickToken) b->onClick.RemoveListener(clickToken);
    clickToken = 0;
}

void ItemADShop::Start() {
    if (ItemStackView* v = isv.Get()) v->Show(reward);
    UpdateValue();
}

void ItemADShop::UpdateValue() {
    const ItemStack* save = itemSave();
    if (engine::Text* t = txtCount.Get())
        t->SetText(std::to_string(save ? save->Amount() : 0) + " / " + std::to_string(numberAds));
}

void ItemADShop::GetReward() {
    if (!GameAds::HasInstance()) return OnWatched(false);
    // The result may arrive after the offer is gone, hence the handle.
    GameAds::Instance()->ShowRewarded(
        [self = engine::Handle<ItemADShop>(this)](bool earned) {
            if (ItemADShop* i = self.Get()) i->OnWatched(earned);
        },
        GameEvent::Create("rewarded_video").Add("placement", "AdsShop"), "AdsShop");
}

void ItemADShop::OnWatched(bool earned) {
    ItemStack* save = itemSave();
    if (!earned || !save) {
        PlayHooks::Notice("Ads are not ready!");
        return;
    }
    const ItemStack stack = reward;
    const bool full = Counter::Add(save->Amount(), 1) >= numberAds;
    // The step is counted, and on the last one the count starts again and the reward is paid, in one
    // write; the icons only show it.
    Wallet::Current().Claim(full ? std::vector<ItemStack>{stack} : std::vector<ItemStack>{},
                            [full, id = stack.ItemID()](PlayerData& record) {
                                ItemStack& steps = record.GetItemSaveByItemIdADShop(id);
                                steps.amount = full ? 0 : Counter::Add(steps.amount, 1);
                            });
    if (full && CollectionController::HasInstance())
        CollectionController::Instance()->StartCollection(stack, transform()->position(), nullptr);
    UpdateValue();
}
