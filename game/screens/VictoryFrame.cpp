/*
 * Presents the reward of a won level and pays it out once the player chooses. OnShow resets the
 * buttons, and OnShowReward fills the two item views and places the same amounts as an offer in
 * the Wallet. That offer is then either declined by ForfeitReward, on the way Home, or claimed by
 * Claim with factor 1 or 2. Claim reads the displayed amounts back from the views for the icon
 * flights, so views and offer must come from the same OnShowReward call.
 */
#include "game/screens/VictoryFrame.h"

#include <climits>
#include <memory>
#include <vector>

#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "game/data/DataManager.h"
#include "game/data/Wallet.h"
#include "game/meta/CollectionController.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelSource.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/screens/ConfirmFrame.h"
#include "game/screens/FrameManager.h"
#include "game/services/GameAds.h"
#include "game/startup/SceneManagerLoad.h"

namespace {
void Interactable(engine::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}
// A stack holds no more than its largest amount.
ItemStack Times(const ItemStack& stack, int factor) {
    // The product is formed in 64 bits because it can pass the int range: 1,500,000,000 times 2 is
    // 3,000,000,000, which is then held at INT_MAX, 2,147,483,647.
    const long long amount = static_cast<long long>(stack.Amount()) * factor;
    return ItemStack(stack.ItemID(), amount > INT_MAX ? INT_MAX : static_cast<int>(amount));
}
engine::Vec3 IconPoint(ItemStackView* view) {
    // Gives the start point of an icon flight: the icon if there is one, else the view itself, and
    // a default point when the view is missing.
    if (!view) return {};
    engine::Image* icon = view->Icon();
    return icon ? icon->transform()->position() : view->transform()->position();
}
}  // namespace

void VictoryFrame::Awake() {
    // The listeners hold a handle instead of this, so a click that arrives after the frame is gone
    // does nothing.
    engine::Handle<VictoryFrame> self(this);
    if (engine::Button* b = btn_Home.Get())
        b->onClick.AddListener([self] {
            if (VictoryFrame* f = self.Get()) f->Btn_Home();
        });
    if (engine::Button* b = btn_BtnNextLevel.Get())
        b->onClick.AddListener([self] {
            if (VictoryFrame* f = self.Get()) f->Btn_NextLevel();
        });
    if (engine::Button* b = btn_Ads.Get())
        b->onClick.AddListener([self] {
            if (VictoryFrame* f = self.Get()) f->GetBonusReward();
        });
}

// Home forfeits the shown reward, so the player is asked first; Yes leaves with nothing credited.
void VictoryFrame::Btn_Home() {
    // Leaving is the player's choice: the reward on offer is given up, not kept for the next start.
    auto leave = [] {
        ForfeitReward();
        if (SceneManagerLoad* l = SceneManagerLoad::Instance())
            l->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
    };
    FrameManager* m = uiManager.Get();
    ConfirmFrame* confirm = m ? m->Push<ConfirmFrame>() : nullptr;
    // If the question cannot be shown, the player still gets Home instead of being stuck on the
    // frame.
    if (!confirm) return leave();
    confirm->Ask(LEAVE_QUESTION, leave);
}

void VictoryFrame::OnDisable() { tweenNext.Kill(false); }

void VictoryFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    Interactable(btn_BtnNextLevel.Get(), true);
    Interactable(btn_Ads.Get(), true);
    if (sound && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(sound, 1);
    DataManager* dm = DataManager::Current();
    // True from level 2 on. At level 1, or with no DataManager, the ad icon gives way to the no-ad
    // text and GetBonusReward pays double without an advertisement.
    showNormal = dm && dm->PlayerData().Level > 1;
    if (engine::Image* i = iconAds.Get()) i->gameObject()->SetActive(showNormal);
    if (engine::GameObject* t = txtNoAds.Get()) t->SetActive(!showNormal);
    engine::Button* next = btn_BtnNextLevel.Get();
    // Next starts hidden and returns after 3 seconds in the normal case. Without showNormal
    // nothing here brings it back, which leaves the bonus button as the way to claim.
    if (next) next->gameObject()->SetActive(false);
    // A timer from an earlier showing would otherwise reveal the button too soon in this one.
    tweenNext.Kill(false);
    if (showNormal && next) {
        engine::Handle<engine::Button> h(next);
        tweenNext = engine::Tweens::DelayedCall(
                        3.0f,
                        [h] {
                            if (engine::Button* b = h.Get()) b->gameObject()->SetActive(true);
                        },
                        true)
                        .SetTarget(this);
    }
}

void VictoryFrame::OnShowReward(int level, std::optional<CharStack> charCoinStack,
                                std::optional<CharStack> charGemStack) {
    // Entry 0 is read as coins and entry 1 as gems, so VictoryReward must return both, even when
    // an amount is zero. A missing bag stack counts as 0.
    const std::vector<ItemStack> reward = LevelSource::VictoryReward(
        level, charCoinStack ? charCoinStack->Amount() : 0, charGemStack ? charGemStack->Amount() : 0);
    if (ItemStackView* v = itemStackCoinView.Get()) v->Show(reward[0]);
    if (ItemStackView* v = itemStackGemView.Get()) v->Show(reward[1]);
    PlayChest(reward[1].Amount() > 0 ? animGem : animCoin);
    // What the screen shows is what is on offer until the player chooses (the win offered the same).
    Wallet::Current().Offer(LevelReward::OFFER, reward);
}

void VictoryFrame::ForfeitReward() { Wallet::Current().Decline(LevelReward::OFFER); }

void VictoryFrame::PlayChest(const std::string& anim) {
    chestAnim = anim;
    if (RigUIBase* chest = rigChestGem.Get()) chest->SetAnim(0, anim, true, nullptr);
}

void VictoryFrame::Btn_NextLevel() { Claim(1); }

void VictoryFrame::GetBonusReward() {
    if (!showNormal) return Claim(2);
    GameAds* ads = GameAds::Instance();
    if (!ads) return;
    engine::Handle<VictoryFrame> self(this);
    ads->ShowRewarded(
        [self](bool earned) {
            // An unearned reward leaves the offer and the buttons untouched, so the player can try
            // again or take the single reward.
            if (!earned) return PlayHooks::Notice("Ads are not ready!");
            if (VictoryFrame* f = self.Get()) f->Claim(2);
        },
        GameEvent::Create("rewarded_video").Add("placement", "Victory"), "Victory");
}

void VictoryFrame::Claim(int creditFactor) {
    engine::Button* next = btn_BtnNextLevel.Get();
    engine::Button* ads = btn_Ads.Get();
    // Either button being locked means a claim is already under way. TakePayout is asked last, so
    // a call stopped by a locked button does not reach it.
    if ((next && !next->interactable()) || (ads && !ads->interactable()) || !TakePayout()) return;
    Interactable(next, false);
    Interactable(ads, false);
    CollectionController* cc = CollectionController::Instance();
    ItemStackView* coinView = itemStackCoinView.Get();
    ItemStackView* gemView = itemStackGemView.Get();
    // A missing view counts as a zero reward, which later sends the flow straight to finish.
    ItemStack coin = coinView ? coinView->Model() : ItemStack(ItemID::COIN, 0);
    ItemStack gem = gemView ? gemView->Model() : ItemStack(ItemID::GEM, 0);
    // Read now as plain values, because the flights start later from a callback that keeps no
    // pointer to the views.
    engine::Vec3 coinFrom = IconPoint(coinView), gemFrom = IconPoint(gemView);
    engine::Handle<VictoryFrame> self(this);
    // The next step does not depend on this frame still existing: the scene change or next level
    // runs first, and the frame is hidden only if its handle still resolves.
    auto finish = [self] {
        if (CollectionController* c = CollectionController::Instance()) c->HideRecive(nullptr);
        // The daily castle has no next level: back to Home, where its card shows the win.
        if (LevelSource::IsDaily()) {
            if (SceneManagerLoad* l = SceneManagerLoad::Instance())
                l->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
        } else if (GamePlayManager* gp = GamePlayManager::Current()) {
            gp->PlayGame();
        }
        if (VictoryFrame* f = self.Get()) f->Hide(nullptr, false);
    };
    // These are the credited amounts: 50 coins give 50 with factor 1 and 100 with factor 2. The
    // flights below are given the doubled stack, 100, in both cases and receive the credited
    // amount separately.
    const ItemStack coinPaid = Times(coin, creditFactor), gemPaid = Times(gem, creditFactor);
    // With no collection panel there is nothing to animate, so the offer is claimed and the game
    // moves on at once.
    if (!cc) {
        Wallet::Current().ClaimOffer(LevelReward::OFFER, creditFactor);
        return finish();
    }
    // Paid here, before any icon flies; the counters wait for the icons, which follow the panel.
    std::vector<std::shared_ptr<void>> shown{cc->KeepBack(coinPaid), cc->KeepBack(gemPaid)};
    // The wallet changes only after both KeepBack holds exist; the other way round, the counters
    // could show the new total before the icons land.
    Wallet::Current().ClaimOffer(LevelReward::OFFER, creditFactor);
    cc->ShowRecive([=]() mutable {
        CollectionController* c = CollectionController::Instance();
        if (c) c->StartCollection(Times(gem, 2), gemFrom, nullptr, gemPaid);
        // A zero reward flies nothing and calls nothing back: the screen goes on at once.
        if (c && coin.Amount() > 0) c->StartCollection(Times(coin, 2), coinFrom, finish, coinPaid);
        // The holds are released after the flights have been started, not before.
        shown.clear();
        // Runs finish only when no coin flight was started to call it, so the game does not
        // advance twice. The gem flight is given no callback for the same reason.
        if (!c || coin.Amount() < 1) finish();
    });
}
