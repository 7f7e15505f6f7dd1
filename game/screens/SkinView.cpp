/*
 * Runs one shop offer through its three states: for sale, owned and worn. The owner calls
 * SetItemData and then OnStart; from there Show redraws the state from the player's record
 * whenever the view is enabled or a skin change concerns it. Buying spends the price and then goes
 * through the same path as wearing, so OnUseItem is where the record gets the skin.
 */
#include "game/screens/SkinView.h"

#include "engine/log/Debug.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/Wallet.h"
#include "game/play/actors/PlayHooks.h"

// onSelect and listening are not copied. A copy that began with listening set would return early
// from OnEnable and miss every skin change.
SkinView::SkinView(const SkinView& o)
    : engine::Behaviour(o),
      itemData(o.itemData),
      skinItemData(o.skinItemData),
      btn_Select(o.btn_Select),
      displayObj(o.displayObj),
      btn_Buy(o.btn_Buy),
      btn_Use(o.btn_Use),
      itemView(o.itemView),
      rigBase(o.rigBase),
      objWorn(o.objWorn),
      txtName(o.txtName) {}

// Both pointers are set together, so a non-null skinItemData implies a non-null itemData; other
// kinds of item leave skinItemData null.
void SkinView::SetItemData(const ItemData* item) {
    itemData = item;
    skinItemData = dynamic_cast<const SkinItemData*>(item);
}

void SkinView::OnStart() {
    Show();
    if (engine::Text* t = txtName.Get()) t->SetText(itemData ? itemData->NameItem() : "");
    RigUIBase* rig = rigBase.Get();
    // The name is set for any item, but the rig can be dressed only from a skin.
    if (!rig || !skinItemData) return;
    rig->SetSkin("Coppy", {skinItemData->NameSkin()});
    rig->AnimIdle(0, true, nullptr);
}

void SkinView::Start() {
    engine::Handle<SkinView> self(this);
    auto bind = [self](engine::Handle<engine::Button>& button, void (SkinView::*fn)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, fn] {
                if (SkinView* v = self.Get()) (v->*fn)();
            });
    };
    bind(btn_Select, &SkinView::OnSelect);
    bind(btn_Buy, &SkinView::OnBuyItem);
    bind(btn_Use, &SkinView::OnUseItem);
}

void SkinView::OnEnable() {
    // A tab hidden while the worn skin changed would otherwise show a stale state when it comes back.
    Show();
    // The flag pairs each registration with one removal, so enabling twice does not add a second
    // listener.
    if (listening) return;
    EventDispatcher::AddListener<EventKey::EventSkinChange>(this, &SkinView::OnSkinChange);
    listening = true;
}

void SkinView::OnDisable() {
    if (!listening) return;
    EventDispatcher::RemoveListener<EventKey::EventSkinChange>(this, &SkinView::OnSkinChange);
    listening = false;
}

void SkinView::OnSkinChange(const EventKey::EventSkinChange& e) {
    if (!itemData) return;
    // A change from skin A to skin B redraws the offers of A and B; the others look the same
    // before and after.
    if (e.IDBefor == itemData->ItemID() || e.IDAfter == itemData->ItemID()) Show();
}

void SkinView::Show() {
    DisplayObjects* display = displayObj.Get();
    DataManager* dm = DataManager::Current();
    // Without a data manager the offer counts as neither worn nor owned and falls through to the
    // price.
    const bool worn = itemData && dm && dm->PlayerData().SkinID == itemData->ItemID();
    if (engine::GameObject* w = objWorn.Get()) w->SetActive(worn);
    if (!display) return;
    if (!itemData) {
        display->gameObject()->SetActive(false);
        return;
    }
    display->gameObject()->SetActive(true);
    if (worn) {
        display->ActiveAll(false);
    } else if (dm && dm->PlayerData().Enought(itemData->ItemID())) {
        // Entry 1 is the state of an owned skin, entry 0 the one with a price; worn switches both
        // off.
        display->Active({1});
    } else {
        display->Active({0});
        if (ItemStackView* price = itemView.Get(); price && skinItemData)
            price->Show(skinItemData->Price().ItemStackDetail);
    }
}

void SkinView::OnSelect() {
    if (onSelect) onSelect(this);
}

void SkinView::OnBuyItem() {
    DataManager* dm = DataManager::Instance();
    if (!dm || !skinItemData) return;
    const ItemStack& price = skinItemData->Price().ItemStackDetail;
    // Checked before the wallet is touched, so a bad price in the data neither spends nor grants
    // anything.
    if (price.Amount() < 0) {
        engine::Debug::LogWarning("[Shop] " + itemData->NameItem() + " has a negative price; not sold");
        return;
    }
    // An offer without a currency or with amount 0 skips Spend and goes straight to OnUseItem.
    const bool free = price.ItemID() == ItemID::NONE || price.Amount() == 0;
    // Spent now, written with the skin it buys (OnUseItem).
    if (!free && !Wallet::Current().Spend(price)) {
        PlayHooks::Notice("Not Enough!!");
        return;
    }
    OnUseItem();
}

void SkinView::OnUseItem() {
    DataManager* dm = DataManager::Instance();
    if (!dm || !itemData) return;
    if (onSelect) onSelect(this);
    // Taken by value so the change handed to Claim carries the id itself and does not depend on
    // this view.
    const ItemID id = itemData->ItemID();
    Wallet wallet = Wallet::Current();
    wallet.Credit(ItemStack(id, 1));
    // A purchase or a change of clothes is progress: written at once, worn once owned.
    wallet.Claim(std::vector<ItemStack>{}, [id](PlayerData& record) { record.SetSkinID(id); });
}
