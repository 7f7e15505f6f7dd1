/*
 * Collects feedback after a lower rating, moving from a star row to a comment area and then to a
 * thank-you that closes by itself. OnShow resets the form, SelectStar slides the stars up to
 * reveal the comment area, and Submit stores that the player has rated. The slide and the closing
 * delay share one tween slot, so starting either first kills what is there. The banner is hidden
 * while the form is open and returns on the first Hide.
 */
#include "game/screens/RateFrameFake.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UITweens.h"
#include "game/data/DataManager.h"
#include "game/play/actors/PlayHooks.h"
#include "game/services/GameAds.h"

// The tween and the closing flag are not copied, so a new copy shares no running animation with
// its source.
RateFrameFake::RateFrameFake(const RateFrameFake& o)
    : FrameBase(o),
      txt_InfoGame(o.txt_InfoGame),
      obj_lstStar(o.obj_lstStar),
      lstStar(o.lstStar),
      obj_txt_areacmt(o.obj_txt_areacmt),
      displayCouple(o.displayCouple),
      btn_NotNow(o.btn_NotNow),
      btn_Cancel(o.btn_Cancel),
      btn_Submit(o.btn_Submit),
      btn_Thanks(o.btn_Thanks) {}

void RateFrameFake::Awake() {
    engine::Handle<RateFrameFake> self(this);
    auto bind = [self](engine::Handle<engine::Button>& button, bool submit) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, submit] {
                RateFrameFake* f = self.Get();
                if (!f) return;
                if (submit) return f->Submit();
                f->Hide(nullptr, false);
            });
    };
    bind(btn_NotNow, false);
    bind(btn_Cancel, false);
    bind(btn_Submit, true);
    bind(btn_Thanks, false);
    for (auto& s : lstStar)
        if (RateStarII* star = s.Get()) star->Init(this);
}

void RateFrameFake::OnDisable() { tween.Kill(false); }

void RateFrameFake::OnShow(std::function<void()> onCompleted, bool instant) {
    // Cleared for each showing, otherwise Hide would take the next close for a repeated one and
    // leave the banner hidden.
    closing = false;
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (GameAds::HasInstance()) GameAds::Instance()->ShowBanner(false);
    SetupStep1();
}

void RateFrameFake::SetupStep1() {
    // A slide left from an earlier showing would keep moving the row that is put back to its
    // origin below.
    tween.Kill(false);
    if (engine::RectTransform* t = txt_InfoGame.Get()) t->gameObject()->SetActive(true);
    if (engine::RectTransform* row = obj_lstStar.Get()) row->SetAnchoredPosition({0, 0});
    for (auto& s : lstStar)
        if (RateStarII* star = s.Get()) star->SetActive(false);
    if (engine::GameObject* c = obj_txt_areacmt.Get()) c->SetActive(false);
    if (DisplayObjects* d = displayCouple.Get()) d->Active({0});
    if (engine::Button* b = btn_Thanks.Get()) b->gameObject()->SetActive(false);
}

void RateFrameFake::SelectStar(RateStarII* rateStarII) {
    if (!rateStarII) return;
    // Every star up to the chosen index is lit and the rest are cleared, so choosing a lower star
    // afterwards also works.
    for (auto& s : lstStar)
        if (RateStarII* star = s.Get()) star->SetActive(star->Index() <= rateStarII->Index());
    engine::RectTransform* info = txt_InfoGame.Get();
    if (info) info->gameObject()->SetActive(false);
    if (DisplayObjects* d = displayCouple.Get()) d->Active({1});
    engine::RectTransform* row = obj_lstStar.Get();
    if (!row) return;
    tween.Kill(false);
    // The row moves to the place of the info text hidden above. Without that text the target is
    // the row's own position, and the tween serves only as a half-second wait before the comment
    // area appears.
    const engine::Vec2 to = info ? info->anchoredPosition() : row->anchoredPosition();
    tween = engine::DOAnchorPos(row, to, 0.5f)
                .SetEase(engine::Ease::Linear)
                .SetUpdate(true)
                .OnComplete([self = engine::Handle<RateFrameFake>(this)] {
                    RateFrameFake* f = self.Get();
                    if (engine::GameObject* c = f ? f->obj_txt_areacmt.Get() : nullptr) c->SetActive(true);
                });
}

void RateFrameFake::Submit() {
    // The rating is recorded at once, not after the delay, so closing the form early does not lose
    // it.
    if (DataManager* dm = DataManager::Instance()) {
        dm->PlayerData().RateApp = true;
        dm->PlayerData().MarkChanged();
    }
    if (engine::Button* b = btn_Thanks.Get()) b->gameObject()->SetActive(true);
    tween.Kill(false);
    // The form closes itself after one second unless a button does so sooner, and the handle
    // covers a frame destroyed in between.
    tween = engine::Tweens::DelayedCall(
        1.0f,
        [self = engine::Handle<RateFrameFake>(this)] {
            if (RateFrameFake* f = self.Get()) f->Hide(nullptr, false);
        },
        true);
    tween.SetTarget(this);
}

void RateFrameFake::Hide(std::function<void()> onCompleted, bool instant) {
    // Thanks tapped while the submit delay runs would close twice and ask for a second advertisement.
    const bool first = !closing;
    closing = true;
    // The base Hide runs on every call, so a later caller's callback is still passed on. Only the
    // banner and the advertisement are limited to the first.
    FrameBase::Hide(std::move(onCompleted), instant);
    if (!first) return;
    if (GameAds::HasInstance()) GameAds::Instance()->ShowBanner(true);
    PlayHooks::Interstitial("game_win");
}
