/*
 * Asks the player for a star rating and routes the answer. A tap on the fifth star starts the
 * platform review as a routine, while fewer stars reveal the area that leads on to the feedback
 * form or a plain close. Star indexes count from zero, with -1 for no choice yet. The reviewing
 * flag spans the whole routine and blocks a second one, so each way out of the routine has to
 * clear it.
 */
#include "game/screens/RateFrame.h"

#include <optional>

#include "game/play/actors/PlayHooks.h"
#include "game/screens/FrameManager.h"
#include "game/screens/HomeFrame.h"
#include "game/screens/RateFrameFake.h"
#include "sdk/Device.h"

// The running review is left out on purpose of the copied members: reviewing and reviewInfo take
// their defaults, so a copy starts with no review under way.
RateFrame::RateFrame(const RateFrame& o)
    : FrameBase(o),
      btnStar(o.btnStar),
      btnRate(o.btnRate),
      lstStar(o.lstStar),
      starNumber(o.starNumber),
      googlePlayBundleID(o.googlePlayBundleID),
      areaRate(o.areaRate),
      btn_BackGround(o.btn_BackGround),
      btn_Submit(o.btn_Submit) {}

void RateFrame::Awake() {
    engine::Handle<RateFrame> self(this);
    for (size_t k = 0; k < btnStar.size(); ++k)
        if (engine::Button* b = btnStar[k].Get())
            b->onClick.AddListener([self, k] {
                if (RateFrame* f = self.Get()) f->DoClick(static_cast<int>(k));
            });
    // The package of the store link, already checked to be a package name.
    const std::string market = HomeFrame::StoreUrl();
    // Keeps what follows the first equals sign, so "id=a.b" gives "a.b". Without one, npos + 1
    // wraps to 0 and the whole text is kept.
    googlePlayBundleID = market.substr(market.find('=') + 1);
    starNumber = -1;
    ShowStar();
    auto bind = [self](engine::Handle<engine::Button>& button, void (*fn)(RateFrame*)) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, fn] {
                if (RateFrame* f = self.Get()) fn(f);
            });
    };
    bind(btnRate, [](RateFrame* f) { f->Rate(); });
    bind(btn_BackGround, [](RateFrame* f) { f->Hide(nullptr, false); });
    bind(btn_Submit, [](RateFrame* f) {
        PlayHooks::Notice("Thanks for your support !!");
        f->Hide(nullptr, false);
    });
}

void RateFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // The background cannot close the prompt until DoClick has received one of the lower ratings.
    if (engine::Button* b = btn_BackGround.Get()) b->SetInteractable(false);
    ShowStar();
    if (engine::GameObject* a = areaRate.Get()) a->SetActive(false);
}

void RateFrame::ShowStar() {
    // A choice of 2 lights stars 0, 1 and 2, and -1 lights none.
    for (size_t i = 0; i < lstStar.size(); ++i)
        if (RateStar* s = lstStar[i].Get()) s->Show(starNumber >= static_cast<int>(i));
}

void RateFrame::DoClick(int star) {
    starNumber = star;
    ShowStar();
    // Index 4 is the fifth star, so only that one goes straight to the review.
    if (starNumber > 3) return ShowInAppReviewAndroi();
    if (engine::GameObject* a = areaRate.Get()) a->SetActive(true);
    if (engine::Button* b = btn_BackGround.Get()) b->SetInteractable(true);
}

void RateFrame::Rate() {
    if (starNumber > 3) return ShowInAppReviewAndroi();
    if (FrameManager* m = uiManager.Get()) m->Push<RateFrameFake>();
    Hide(nullptr, false);
}

void RateFrame::ShowInAppReviewAndroi() {
    // One review at a time: a second tap on the fifth star while the first is under way starts nothing.
    if (reviewing) return;
    // Set before the routine starts, because the routine waits before its first request and
    // further taps can arrive meanwhile.
    reviewing = true;
    StartRoutine(RequestReview());
}

std::string RateFrame::StoreUrl() const {
    return "https://play.google.com/store/apps/details?id=" + googlePlayBundleID;
}

engine::Routine RateFrame::RequestReview() {
    using Code = sdk::ReviewManager::ReviewErrorCode;
    using Info = std::shared_ptr<sdk::ReviewManager::PlayReviewInfo>;
    // The answers land in shared slots: a routine stopped meanwhile leaves nothing dangling for them.
    auto requested = std::make_shared<std::optional<Code>>();
    auto info = std::make_shared<Info>();
    auto launched = std::make_shared<std::optional<Code>>();
    co_await engine::RealSeconds{1};
    sdk::ReviewManager::RequestReviewFlow([requested, info](Code code, Info given) {
        *info = std::move(given);
        *requested = code;
    });
    // The request answers through a callback, so the routine waits until the slot holds a code.
    // The info is stored before the code and is therefore ready when this wait ends.
    co_await engine::Until{[requested] { return requested->has_value(); }};
    bool ok = **requested == Code::NO_ERROR;
    if (ok) {
        reviewInfo = *info;
        sdk::ReviewManager::LaunchReviewFlow(reviewInfo, [launched](Code code) { *launched = code; });
        co_await engine::Until{[launched] { return launched->has_value(); }};
        reviewInfo.reset();
        ok = **launched == Code::NO_ERROR;
    }
    // A failure in either the request or the launch ends here, with the store page opened as the
    // fallback.
    if (!ok) sdk::Device::OpenURL(StoreUrl());
    reviewing = false;
    Hide(nullptr, false);
}

void RateFrame::OnDisable() {
    // A routine stopped halfway never reaches its own reset, and a flag left set would block every
    // later review.
    reviewing = false;
    reviewInfo.reset();
}
