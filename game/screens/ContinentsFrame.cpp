/*
 * Shows the map of continents, fits it between the banners and leaves for the game scene by button
 * or by timer. OnShow starts two delayed calls: one ends the hold period, after which a selection
 * reveals the button, and the other leaves if nothing is chosen. A selection arrives from the tab
 * manager through HalderSelect and replaces that long wait with a short one. Each exit goes
 * through Hide, which loads the game scene.
 */
#include "game/screens/ContinentsFrame.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Extentions.h"
#include "game/screens/TabMember.h"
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
    if (!rt || h <= 0) return;
    // The banners become fractions of the height, and the zero size delta makes the rect fill
    // exactly the space between the anchors. With h = 2000, a bottom of 100 and a top of 200 would
    // give 0.05 to 0.9, a map 1700 high.
    rt->SetAnchors({0, botBanner / h}, {1, 1 - topBanner / h});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    LayOutLands(h - topBanner - botBanner);
}

void ContinentsFrame::LayOutLands(float mapHeight) {
    TabManager* tabs = tabManager.Get();
    if (!tabs || tabs->lstTabmenber.empty() || mapHeight <= 0) return;
    // What a slot draws, from the island's top to the bottom of its name, above and below the slot's
    // centre; the least step between two slots on one side; the margin kept at the map's edges.
    constexpr float above = 190, below = 235, sideStep = above + below + 20, margin = 10, columnX = 250;
    const auto n = static_cast<float>(tabs->lstTabmenber.size());
    // Neighbours alternate sides, so two rows share each slot's height.
    const float need = above + below + 2 * margin + (n - 1) * sideStep / 2;
    // Slots only shrink, never grow. Seven need 445 + 6 * 222.5 = 1780, so a map 1335 high gives
    // scale 0.75.
    const float scale = std::min(1.0f, mapHeight / need);
    const float room = mapHeight - (above + below + 2 * margin) * scale;
    // The step spreads the slots over the free height but is capped at one full side step. Five
    // slots on a map 2670 high would get 556 each and are held to 445; a single slot has no step,
    // which also avoids dividing by zero.
    const float step = n > 1 ? std::min(room / (n - 1), sideStep * scale) : 0;
    const float used = (above + below + 2 * margin) * scale + step * (n - 1);
    // Height left over by the cap is split equally above and below: in that case used is 2225, so
    // the first centre lies at 222.5 + 200 = 422.5.
    const float top = (mapHeight - used) / 2 + (margin + above) * scale;
    engine::RectTransform* content = nullptr;
    for (size_t i = 0; i < tabs->lstTabmenber.size(); ++i) {
        const TabMember* member = tabs->lstTabmenber[i].Get();
        auto* slot = member ? dynamic_cast<engine::RectTransform*>(member->transform()) : nullptr;
        if (!slot) continue;
        // The last usable slot supplies the parent that is resized below, so the slots are
        // expected to share one. A skipped entry still keeps its place in the column.
        content = dynamic_cast<engine::RectTransform*>(slot->parent());
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        slot->SetAnchoredPosition({side * columnX, -(top + step * static_cast<float>(i))});
        slot->SetLocalScale({scale, scale, 1});
    }
    // The map shows every continent at once: nothing to scroll.
    if (content) {
        content->SetSizeDelta({content->sizeDelta().x, mapHeight});
        content->SetAnchoredPosition({0, 0});
    }
}

void ContinentsFrame::OnDisable() {
    // Both delayed calls are stopped, so neither acts on a disabled frame.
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
                    f->canShowV = true;
                    // Covers a choice made during the hold, when HalderSelect stopped the
                    // countdown but could not yet start the short one.
                    if (f->selectIndex >= 0) f->StartSkip();
                },
                true)
                .SetTarget(this);
    tweenSkip.Kill(false);
    // Started after the tab selection above: HalderSelect kills tweenSkip, so a callback from that
    // selection would otherwise cancel this countdown.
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
    // A choice stops the running countdown. StartSkip begins its own only the first time, so a
    // later choice leaves none running and the button does the leaving.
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
    // The delayed call holds a handle instead of this, so it does nothing once the frame is gone.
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
    // Set before the ad and the load, so a button press and a timer cannot both start them. The
    // callback and the instant flag passed to Hide are not used.
    leaving = true;
    if (GameAds* ads = GameAds::Instance()) ads->ShowInterstitial(std::nullopt, nullptr);
    if (SceneManagerLoad* l = SceneManagerLoad::Instance()) l->LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
}
