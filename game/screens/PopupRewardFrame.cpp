/*
 * Shows reward stacks as views and credits them when a claim button is pressed, at single or
 * double amount. Awake wires the buttons, OnShow rebuilds the views from lstItemStackView, and
 * Claim empties that list as it pays, so rewards must be set again before a later showing.
 */
#include "game/screens/PopupRewardFrame.h"

#include "engine/object/Instantiate.h"
#include "game/data/DataManager.h"
#include "game/meta/CollectionController.h"

void PopupRewardFrame::Awake() {
    engine::Handle<PopupRewardFrame> self(this);
    if (engine::Button* b = claim.Get())
        b->onClick.AddListener([self] {
            if (PopupRewardFrame* f = self.Get()) f->Claim(1);
        });
    if (engine::Button* b = adsClaim.Get())
        b->onClick.AddListener([self] {
            if (PopupRewardFrame* f = self.Get()) f->Claim(2);
        });
}

void PopupRewardFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Old views go; one view per stack to grant now.
    for (auto& v : views)
        if (ItemStackView* view = v.Get()) engine::Object::Destroy(view->gameObject());
    views.clear();
    const ItemStackView* pref = prefItemStackView.Get();
    // Without a container the views hang under the frame itself.
    engine::Transform* parent = containt ? static_cast<engine::Transform*>(containt.Get()) : transform();
    if (!pref) return;
    for (const ItemStack& stack : lstItemStackView) {
        ItemStackView* view = engine::Instantiate(pref, parent);
        if (!view) continue;
        view->gameObject()->SetActive(true);
        view->Show(stack);
        views.push_back(view);
    }
}

void PopupRewardFrame::Claim(int factor) {
    if (!TakePayout()) return;
    std::vector<ItemStack> grant;
    // The swap empties the member list before any credit runs, so a second pass would find nothing
    // to grant.
    grant.swap(lstItemStackView);
    CollectionController* cc = grant.empty() ? nullptr : CollectionController::Instance();
    for (const ItemStack& s : grant) {
        ItemStack stack = s * factor;
        // Captures the multiplied stack by value, so the credit stays valid even if it runs after
        // the loop has moved on.
        auto credit = [stack] {
            if (DataManager* dm = DataManager::Current()) dm->PlayerData().AddItem(stack);
        };
        if (cc)
            cc->StartCollection(stack, transform()->position(), credit);
        else
            credit();
    }
    Hide(nullptr, false);
}
