#include "game/screens/VictoryFrame.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/PlayHooks.h"
#include "game/data/DataManager.h"
#include "game/level/GamePlayManager.h"
#include "game/meta/CollectionController.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/screens/ConfirmFrame.h"
#include "game/screens/FrameManager.h"
#include "game/services/GameAds.h"
#include "game/startup/SceneManagerLoad.h"

namespace {
void Interactable(engine::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}
engine::Vec3 IconPoint(ItemStackView* view) {
    if (!view) return {};
    engine::Image* icon = view->Icon();
    return icon ? icon->transform()->position() : view->transform()->position();
}
void Credit(const ItemStack& stack) {
    if (DataManager* dm = DataManager::Current()) dm->PlayerData().AddItem(stack);
}
}  // namespace

void VictoryFrame::Awake() {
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
    auto leave = [] {
        if (SceneManagerLoad* l = SceneManagerLoad::Instance())
            l->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
    };
    FrameManager* m = uiManager.Get();
    ConfirmFrame* confirm = m ? m->Push<ConfirmFrame>() : nullptr;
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
    showNormal = dm && dm->PlayerData().Level > 1;
    if (engine::Image* i = iconAds.Get()) i->gameObject()->SetActive(showNormal);
    if (engine::GameObject* t = txtNoAds.Get()) t->SetActive(!showNormal);
    engine::Button* next = btn_BtnNextLevel.Get();
    if (next) next->gameObject()->SetActive(false);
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
    int coins = CoinReward(level, charCoinStack ? charCoinStack->Amount() : 0);
    if (ItemStackView* v = itemStackCoinView.Get()) v->Show(ItemStack(ItemID::COIN, coins));
    int gems = charGemStack ? charGemStack->Amount() : 0;
    if (ItemStackView* v = itemStackGemView.Get()) v->Show(ItemStack(ItemID::GEM, gems));
    PlayChest(gems > 0 ? animGem : animCoin);
}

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
            if (!earned) return PlayHooks::Notice("Ads are not ready!");
            if (VictoryFrame* f = self.Get()) f->Claim(2);
        },
        GameEvent::Create("rewarded_video").Add("placement", "Victory"), "Victory");
}

void VictoryFrame::Claim(int creditFactor) {
    engine::Button* next = btn_BtnNextLevel.Get();
    engine::Button* ads = btn_Ads.Get();
    if ((next && !next->interactable()) || (ads && !ads->interactable()) || !TakePayout()) return;
    Interactable(next, false);
    Interactable(ads, false);
    CollectionController* cc = CollectionController::Instance();
    ItemStackView* coinView = itemStackCoinView.Get();
    ItemStackView* gemView = itemStackGemView.Get();
    ItemStack coin = coinView ? coinView->Model() : ItemStack(ItemID::COIN, 0);
    ItemStack gem = gemView ? gemView->Model() : ItemStack(ItemID::GEM, 0);
    engine::Vec3 coinFrom = IconPoint(coinView), gemFrom = IconPoint(gemView);
    engine::Handle<VictoryFrame> self(this);
    auto finish = [self, coin, creditFactor] {
        if (CollectionController* c = CollectionController::Instance()) c->HideRecive(nullptr);
        Credit(coin * creditFactor);
        if (GamePlayManager* gp = GamePlayManager::Current()) gp->PlayGame();
        if (VictoryFrame* f = self.Get()) f->Hide(nullptr, false);
    };
    if (!cc) {
        Credit(gem * creditFactor);
        finish();
        return;
    }
    cc->ShowRecive([gem, gemFrom, coin, coinFrom, creditFactor, finish] {
        CollectionController* c = CollectionController::Instance();
        if (!c) return;
        c->StartCollection(gem * 2, gemFrom, [gem, creditFactor] { Credit(gem * creditFactor); });
        c->StartCollection(coin * 2, coinFrom, finish);
    });
}
