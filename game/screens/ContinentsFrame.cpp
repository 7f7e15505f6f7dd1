/*
 * Runs the map screen on two timers and leaves for the game scene. OnShow starts a hold timer and
 * an exit timer; a tab pick cancels the exit timer, and once the hold is over with a pick made,
 * StartSkip reveals the select button and starts a five-second countdown. The button and the
 * countdowns end in Hide, which acts once. The callbacks reach the frame through handles, so they
 * do not touch it after it is gone.
 */
#include "game/screens/ContinentsFrame.h"

#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Extentions.h"
#include "game/services/GameAds.h"
#include "game/services/GameEvent.h"
#include "game/services/GameServices.h"
#include "game/startup/SceneManagerLoad.h"

namespace {
void LogOpen(const char* name) {
    GameServices::LogEvent(GameEvent::Create("opencontinents").Add("name", name));
}
}  // namespace

void ContinentsFrame::Awake() {
    engine::Handle<ContinentsFrame> self(this);
    if (engine::Button* b = btn_Select.Get())
        b->onClick.AddListener([self] {
            LogOpen("selection");
            if (ContinentsFrame* f = self.Get()) f->Hide(nullptr, false);
        });
    if (TabManager* tabs = tabManager.Get())
        tabs->SetCallBack([self](int index) {
            if (ContinentsFrame* f = self.Get()) f->HalderSelect(index);
        });
}

void ContinentsFrame::Start() {
    engine::Vec2 screen{static_cast<float>(engine::Screen::width()),
                        static_cast<float>(engine::Screen::height())};
    FitScrollView(Extentions::GetSizeRealSizeFromSizeDrive(screen).y);
}

void ContinentsFrame::FitScrollView(float h) {
    engine::RectTransform* rt = rectScrollView.Get();
    // The height is a divisor below, so zero or less leaves the layout as it is. With the default
    // banner sizes and h = 2000, the anchors run from 700 / 2000 = 0.35 to 1 - 200 / 2000 = 0.9 of
    // the height.
    if (!rt || h <= 0) return;
    rt->SetAnchors({0, botBanner / h}, {1, 1 - topBanner / h});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

void ContinentsFrame::OnDisable() {
    // Stops both timers, so that a disabled map cannot start a scene change later.
    tween.Kill(false);
    tweenSkip.Kill(false);
}

void ContinentsFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (engine::Button* b = btn_Select.Get()) b->gameObject()->SetActive(false);
    if (TabManager* tabs = tabManager.Get()) tabs->OnSelect(selectIndex, true);
    engine::Handle<ContinentsFrame> self(this);
    tween.Kill(false);
    tween = engine::Tweens::DelayedCall(
                timeHold,
                [self] {
                    ContinentsFrame* f = self.Get();
                    if (!f) return;
                    // A pick made during the hold takes effect here: picked at second 6 with the
                    // default times, the button appears at second 15 and the map leaves at second
                    // 20 if nothing else is pressed.
                    f->canShowV = true;
                    if (f->selectIndex >= 0) f->StartSkip();
                },
                true)
                .SetTarget(this);
    tweenSkip.Kill(false);
    tweenSkip = engine::Tweens::DelayedCall(
                    timeCount,
                    [self] {
                        if (ContinentsFrame* f = self.Get()) f->Hide(nullptr, false);
                        LogOpen("hide");
                    },
                    true)
                    .SetTarget(this);
    LogOpen("open");
}

void ContinentsFrame::HalderSelect(int index) {
    selectIndex = index;
    // The pick stops the automatic exit that would otherwise come after timeCount seconds.
    tweenSkip.Kill(false);
    if (canShowV) StartSkip();
}

void ContinentsFrame::StartSkip() {
    if (runSkip) return;
    runSkip = true;
    if (engine::Button* b = btn_Select.Get()) b->gameObject()->SetActive(true);
    RestartSkip(5);
}

void ContinentsFrame::RestartSkip(float seconds) {
    engine::Handle<ContinentsFrame> self(this);
    tweenSkip.Kill(false);
    tweenSkip = engine::Tweens::DelayedCall(
                    seconds,
                    [self] {
                        if (ContinentsFrame* f = self.Get()) f->Hide(nullptr, false);
                    },
                    true)
                    .SetTarget(this);
}

void ContinentsFrame::Hide(std::function<void()>, bool) {
    // The map leaves for the first level instead of closing; a second request while leaving is dropped.
    if (leaving) return;
    leaving = true;
    if (GameAds* ads = GameAds::Instance()) ads->ShowInterstitial(std::nullopt, nullptr);
    // The load is requested as soon as the ad call returns, not from an ad callback.
    if (SceneManagerLoad* l = SceneManagerLoad::Instance()) l->LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
}
