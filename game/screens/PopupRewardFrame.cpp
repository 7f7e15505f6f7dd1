/*
 * Shows a list of reward stacks, one view each, and grants them at a factor of one or two
 * depending on the button pressed. SetRewards fills the list, OnShow records it as a Wallet offer
 * and builds the views, and Claim settles that offer and hides the pop-up.
 */
#include "game/screens/PopupRewardFrame.h"

#include "engine/object/Instantiate.h"
#include "game/data/Wallet.h"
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
    // On offer until claimed: a quit or a kill before the choice leaves it to the next start.
    if (!lstItemStackView.empty()) Wallet::Current().Offer(OFFER, lstItemStackView);
    const ItemStackView* pref = prefItemStackView.Get();
    engine::Transform* parent = containt ? static_cast<engine::Transform*>(containt.Get()) : transform();
    // The offer is recorded before this return, so a missing prefab costs only the views and the
    // rewards can still be claimed.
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
    // The swap empties the member list, so showing again without new rewards makes no offer and
    // builds no views.
    grant.swap(lstItemStackView);
    Wallet::Current().ClaimOffer(OFFER, factor);
    if (CollectionController* cc = grant.empty() ? nullptr : CollectionController::Instance())
        for (const ItemStack& s : grant) cc->StartCollection(s * factor, transform()->position(), nullptr);
    Hide(nullptr, false);
}
