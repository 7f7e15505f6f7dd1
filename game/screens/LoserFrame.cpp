/*
 * Runs the defeat screen, where the consolation gems stand in the Wallet as a named offer from
 * showing until a button settles it. Restart claims the offer, while going home or earning the
 * revive declines it. Restart and revive both ask TakePayout first and stop when it refuses, so
 * the wallet is touched only after that check.
 */
#include "game/screens/LoserFrame.h"

#include "game/data/DataManager.h"
#include "game/data/Wallet.h"
#include "game/meta/CollectionController.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelSource.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/services/GameAds.h"
#include "game/startup/SceneManagerLoad.h"

void LoserFrame::Awake() {
    engine::Handle<LoserFrame> self(this);
    // Listeners keep a handle instead of the raw frame, so a click that comes after the frame is
    // gone finds null and does nothing.
    auto bind = [self](engine::Handle<engine::Button>& button, void (LoserFrame::*fn)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, fn] {
                if (LoserFrame* f = self.Get()) (f->*fn)();
            });
    };
    bind(btnRevive, &LoserFrame::BtnRevive);
    bind(btn_Home, &LoserFrame::BtnHome);
    bind(btnRestart, &LoserFrame::BtnRestart);
}

void LoserFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (engine::Text* t = txtPower.Get()) t->SetText("+" + std::to_string(power));
    if (engine::Text* t = txtGem.Get()) t->SetText("+" + std::to_string(gem.Amount()));
    DataManager* dm = DataManager::Current();
    // LevelTitle adds one to the stored level, so a stored 0 reads "Level 1", as it does without a
    // DataManager.
    if (engine::Text* t = txtLevel.Get())
        t->SetText(LevelSource::IsDaily() ? "Daily castle" : LevelTitle(dm ? dm->PlayerData().Level : 0));
    if (sound && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(sound, 1);
    // On offer until the player chooses: a quit or a kill on this screen leaves it to the next start.
    Wallet::Current().Offer(OFFER, {gem});
}

void LoserFrame::BtnHome() {
    Wallet::Current().Decline(OFFER);
    if (SceneManagerLoad* l = SceneManagerLoad::Instance()) l->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
}

void LoserFrame::BtnRevive() {
    GameAds* ads = GameAds::Instance();
    if (!ads) return;
    engine::Handle<LoserFrame> self(this);
    ads->ShowRewarded(
        [self](bool earned) {
            if (!earned) return PlayHooks::Notice("Ads are not ready!");
            LoserFrame* f = self.Get();
            // Asked only once the advertisement is earned: an unearned one returns above, leaving
            // the payout and the offer untouched for another choice.
            if (!f || !f->TakePayout()) return;
            // The revive is the player's choice instead of the restart and its consolation.
            Wallet::Current().Decline(OFFER);
            f->Hide(nullptr, false);
            if (GamePlayManager* gp = GamePlayManager::Current()) gp->Revive(true);
        },
        std::nullopt, "BtnRevive");
}

void LoserFrame::BtnRestart() {
    if (!TakePayout()) return;
    Wallet::Current().ClaimOffer(OFFER);
    if (CollectionController* cc = CollectionController::Instance()) {
        // The icons start from the gem text, or from the frame itself when that text is absent.
        engine::Vec3 from = txtGem ? txtGem->transform()->position() : transform()->position();
        cc->StartCollection(gem, from, nullptr);
    }
    // Replay is passed as the completion callback of Hide instead of being called here.
    Hide(
        [] {
            if (GamePlayManager* gp = GamePlayManager::Current()) gp->Replay();
        },
        false);
}
