/*
 * Fills the shop's currency tabs with one SkinView per offered skin and keeps the large preview in
 * step with the player's choice. Awake completes the tab lists, builds the views and binds the tab
 * buttons; Start then opens the gold tab. A view reports its selection through onSelect, which
 * leads to OnSelect and on to Preview, where the rig is dressed and the texts are set. Buying and
 * wearing are handled in SkinView.
 */
#include "game/screens/ShopFrame.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PoolExtension.h"
#include "game/data/DataManager.h"
#include "game/data/SkinItemData.h"
#include "game/ui/UILayout.h"

// views and previewSkin are not copied: they describe offers a frame built for itself, and Awake
// is what fills them.
ShopFrame::ShopFrame(const ShopFrame& o)
    : FrameBase(o),
      rigUI(o.rigUI),
      skinViewPrefab(o.skinViewPrefab),
      tabGold(o.tabGold),
      tabGem(o.tabGem),
      tabCrystal(o.tabCrystal),
      BtnGold(o.BtnGold),
      BtnGem(o.BtnGem),
      BtnCrystal(o.BtnCrystal),
      txtSkinName(o.txtSkinName),
      txtSkinInfo(o.txtSkinInfo),
      previewArea(o.previewArea) {}

// The pointers are borrowed from the data manager's list, so they must not outlive its items.
// Without a data manager the result is empty and the tab gets no offers.
std::vector<const ItemData*> ShopFrame::SkinsPricedIn(ItemID currency) {
    std::vector<const ItemData*> out;
    DataManager* dm = DataManager::Current();
    if (!dm) return out;
    for (const ItemData* item : dm->LstItem())
        if (const auto* skin = dynamic_cast<const SkinItemData*>(item);
            skin && skin->Price().ItemStackDetail.ItemID() == currency)
            out.push_back(skin);
    return out;
}

void ShopFrame::Awake() {
    // Tabs left empty by the screen list the catalogue's skins priced in their currency.
    if (tabGold.itemDatas.empty()) tabGold.itemDatas = SkinsPricedIn(ItemID::COIN);
    if (tabGem.itemDatas.empty()) tabGem.itemDatas = SkinsPricedIn(ItemID::GEM);
    if (tabCrystal.itemDatas.empty()) tabCrystal.itemDatas = SkinsPricedIn(ItemID::CRYSTAL);
    // The lists must be complete by now, because CreateTab makes one view per entry present at the
    // call.
    CreateTab(tabGold);
    CreateTab(tabGem);
    CreateTab(tabCrystal);
    engine::Handle<ShopFrame> self(this);
    auto bind = [self](engine::Handle<engine::Button>& button, TabShop ShopFrame::*tab) {
        engine::Button* b = button.Get();
        if (!b) return;
        engine::Handle<engine::Button> target(b);
        // The tab travels as a member pointer and is resolved on the live frame at the click; if
        // the frame is gone, the handle yields null and nothing happens.
        b->onClick.AddListener([self, target, tab] {
            if (ShopFrame* f = self.Get()) f->ButtonClick(target.Get(), f->*tab);
        });
    };
    bind(BtnCrystal, &ShopFrame::tabCrystal);
    bind(BtnGem, &ShopFrame::tabGem);
    bind(BtnGold, &ShopFrame::tabGold);
    DataManager* dm = DataManager::Current();
    // Starts on the worn skin; a null item is allowed here and gives the default look with empty
    // texts.
    Preview(dm ? dm->GetItemDataByID(dm->PlayerData().SkinID) : nullptr);
}

void ShopFrame::Start() {
    ButtonClick(BtnGold.Get(), tabGold);
    if (RigUIBase* rig = rigUI.Get()) rig->AnimIdle(0, true, nullptr);
}

void ShopFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    FitPreview();
}

void ShopFrame::FitPreview() {
    // The hero skeleton is about 1.5 units tall; it fills most of the free height, up to a limit.
    engine::RectTransform* area = previewArea.Get();
    RigUIBase* rig = rigUI.Get();
    engine::SkeletonGraphic* g = rig ? rig->AnimSke() : nullptr;
    if (!area || !g) return;
    // A height of 500 gives 310; 200 would give 124 and is raised to 180; 800 would give 496 and
    // is cut to 420.
    g->scale = std::clamp(area->size().y * 0.62f, 180.0f, 420.0f);
}

void ShopFrame::CreateTab(TabShop& tab) {
    engine::GameObject* container = tab.skinViewContainer.Get();
    SkinView* prefab = skinViewPrefab.Get();
    if (!container || !prefab) return;
    // Counts views really made, not list entries, so a failed spawn leaves no hole in the grid.
    int i = 0;
    for (const ItemData* item : tab.itemDatas) {
        SkinView* view = PoolExtension::Spawn(prefab);
        if (!view) view = engine::Instantiate(prefab, container->transform());
        if (!view) continue;
        // Must come before OnStart, which reads the item to set the name, the rig and the
        // controls.
        view->SetItemData(item);
        engine::Handle<ShopFrame> self(this);
        view->onSelect = [self](SkinView* v) {
            if (ShopFrame* f = self.Get()) f->OnSelect(v);
        };
        view->OnStart();
        engine::Transform* t = view->transform();
        t->SetParent(container->transform(), false);
        t->SetLocalScale({1, 1, 1});
        if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) {
            // Columns are centred on the container and rows go down: columns 0, 1, 2 sit at x
            // -330, 0, 330, so the fifth offer (i = 4) lands at (0, -350).
            const int col = i % COLUMNS, row = i / COLUMNS;
            rt->SetAnchoredPosition({(static_cast<float>(col) - (COLUMNS - 1) * 0.5f) * CELL_W,
                                     -static_cast<float>(row) * CELL_H});
        }
        view->gameObject()->SetActive(true);
        views.push_back(view);
        ++i;
    }
}

void ShopFrame::ButtonClick(engine::Button* button, TabShop& tab) {
    ShowButton(button);
    // All three containers are hidden first and the chosen one is shown last, since it is one of
    // the three.
    for (TabShop* t : {&tabGold, &tabGem, &tabCrystal})
        if (engine::GameObject* c = t->skinViewContainer.Get()) c->SetActive(false);
    if (engine::GameObject* c = tab.skinViewContainer.Get()) c->SetActive(true);
}

void ShopFrame::ShowButton(engine::Button* button) {
    for (auto* h : {&BtnGold, &BtnGem, &BtnCrystal}) {
        engine::Button* b = h->Get();
        if (!b) continue;
        // A null button matches none of the tabs, so all of them get the unchosen colours.
        const bool chosen = b == button;
        if (auto* img = b->gameObject()->GetComponent<engine::Image>())
            img->color = chosen ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1);
        if (auto* label = b->gameObject()->GetComponentInChildren<engine::Text>())
            label->color = chosen ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1);
    }
}

void ShopFrame::OnSelect(SkinView* skinView) {
    if (skinView && skinView->skinItemData) Preview(skinView->itemData);
}

void ShopFrame::Preview(const ItemData* item) {
    // The cast yields null for a null item as well as for one that is not a skin; the latter still
    // shows its own name and description.
    const auto* skin = dynamic_cast<const SkinItemData*>(item);
    previewSkin = skin ? skin->NameSkin() : "skin/skin_00";
    if (RigUIBase* rig = rigUI.Get()) rig->SetSkin("Coppy", {previewSkin});
    if (engine::Text* t = txtSkinName.Get()) t->SetText(item ? item->NameItem() : "");
    if (engine::Text* t = txtSkinInfo.Get()) t->SetText(item ? item->Description() : "");
}
