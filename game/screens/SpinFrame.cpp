/*
 * Drives the wheel from its idle turn through a spin to the showing of the prize, and keeps the
 * free-spin button and its countdown in step with the saved timer. DoSpinFree and DoSpinAds both
 * end in DoSpin, which picks the resting angle, pays the segment found there and starts the turn;
 * Payout runs when the turn completes. isWheel bars a second spin meanwhile, and prizeIndex
 * carries the paid segment from DoSpin to Payout. One tween handle serves both the idle turn and
 * the spin, so the old motion is stopped before a new one starts.
 */
#include "game/screens/SpinFrame.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataEvents.h"
#include "game/data/DataManager.h"
#include "game/data/Wallet.h"
#include "game/meta/CollectionController.h"
#include "game/screens/FrameManager.h"
#include "game/screens/TextNotify.h"
#include "game/services/GameAds.h"
#include "game/services/GameEvent.h"
#include "game/services/GameServices.h"

namespace {
// Used for the log line in TargetCell; snprintf cuts the text at the buffer's size rather than
// writing past it.
std::string Angles(engine::Vec3 e) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", e.x, e.y, e.z);
    return text;
}

void Notice(const std::string& text) {
    if (TextNotify* n = TextNotify::Instance()) n->Show(text);
}

long long SecondsLeft(const SpinSave& save) { return save.SecondsLeft(); }

void MarkRecordChanged() {
    if (DataManager* dm = DataManager::Current()) dm->PlayerData().MarkChanged();
}
}  // namespace

// Points into the player's record, so a change made through it needs MarkRecordChanged. Null
// without a data manager; callers check for that.
SpinSave* SpinFrame::Save() {
    DataManager* dm = DataManager::Current();
    return dm ? &dm->PlayerData().SpinSave : nullptr;
}

void SpinFrame::Awake() {
    engine::Handle<SpinFrame> self(this);
    auto bind = [self](engine::Handle<engine::Button>& button, void (SpinFrame::*fn)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, fn] {
                if (SpinFrame* f = self.Get()) (f->*fn)();
            });
    };
    bind(btn_FreeSpin, &SpinFrame::DoSpinFree);
    bind(btn_AdsSpin, &SpinFrame::DoSpinAds);
    // Each new segment under the pointer calls Check, which moves the highlight.
    if (SpinArrow* a = arrow.Get())
        a->SetCallbackEnter([self] {
            if (SpinFrame* f = self.Get()) f->Check();
        });
}

void SpinFrame::OnEnable() { EventDispatcher::AddListener(this, &SpinFrame::EventShowBtnFree); }

void SpinFrame::OnDisable() { EventDispatcher::RemoveListener(this, &SpinFrame::EventShowBtnFree); }

void SpinFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Stops at the shorter list, so a segment without a reward keeps what it showed.
    for (size_t i = 0; i < lstView.size() && i < lstReward.size(); ++i)
        if (ItemStackView* v = lstView[i].Get()) v->Show(lstReward[i]);
    StartIdle();
    isWheel = false;
    if (engine::Button* b = btnHome.Get()) b->SetInteractable(true);
    ShowBtnFree();
}

void SpinFrame::Hide(std::function<void()> onCompleted, bool instant) {
    FrameBase::Hide(std::move(onCompleted), instant);
    // A spin cut short was paid when it started; only its showing stops.
    tween.Kill(false);
    // The prize is already in the wallet by now, so forgetting the index loses the show and not
    // the reward.
    prizeIndex = -1;
    isWheel = false;
    if (engine::Button* b = btnHome.Get()) b->SetInteractable(true);
}

void SpinFrame::StartIdle() {
    tween.Kill(false);
    engine::Transform* w = wheel.Get();
    if (!w) return;
    // Starts where the wheel stands, so there is no jump. One loop turns it by 360 degrees in 50
    // seconds, 7.2 a second, and ends at the same look it began with, which hides the restart.
    const float from = w->localEulerAngles().z;
    tween = engine::Tweens::Linked<float>(
                w, [](engine::Transform* t) { return t->localEulerAngles().z; },
                [](engine::Transform* t, float z) {
                    t->SetLocalEulerAngles({0, 0, z});
                },
                from - 360, IDLE_TURN_TIME)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
}

void SpinFrame::ShowBtnFree() {
    SpinSave* save = Save();
    // TrustClock can alter the saved timer; when it returns true the record is marked changed. It
    // runs before CanGetFree so the answer rests on the updated timer.
    if (save && save->TrustClock()) MarkRecordChanged();
    canGetFree = save && save->CanGetFree();
    // Entry 0 is shown when a free spin is ready, entry 1 while the player waits.
    if (DisplayObjects* d = obj_FreeSpin.Get()) d->Active({canGetFree ? 0 : 1});
    if (canGetFree || !save) return;
    // The span and the moment it was shown are kept together; CheckTimerDrift works out from them
    // what the countdown should read now.
    countShownSpan = SecondsLeft(*save);
    countShownAt = engine::Time::realtimeSinceStartup();
    engine::Handle<SpinFrame> self(this);
    if (CountDown* c = countDown.Get())
        c->Show(std::chrono::seconds(countShownSpan), [self] {
            // When the countdown ends this method runs again and reads the saved state afresh; it
            // does not assume the spin is free.
            if (SpinFrame* f = self.Get()) f->ShowBtnFree();
        });
}

void SpinFrame::EventShowBtnFree(const EventKey::SpinChange&) {
    SpinSave* save = Save();
    // Compares with the state on screen, so an event that does not flip it leaves the running
    // countdown alone.
    if (save && save->CanGetFree() != canGetFree) ShowBtnFree();
}

void SpinFrame::Update() {
    // Limits the check to about once a second; nextDriftCheck starts at 0, so the first update
    // checks at once.
    if (engine::Time::realtimeSinceStartup() < nextDriftCheck) return;
    nextDriftCheck = engine::Time::realtimeSinceStartup() + 1;
    CheckTimerDrift();
}

// The device clock can be moved while the screen is open: the shown state and timer follow it.
void SpinFrame::CheckTimerDrift() {
    SpinSave* save = Save();
    if (!save) return;
    if (save->CanGetFree() != canGetFree) {
        ShowBtnFree();
        return;
    }
    // With a free spin on offer there is no countdown to compare.
    if (canGetFree) return;
    const float shownFor = engine::Time::realtimeSinceStartup() - countShownAt;
    const double expected = static_cast<double>(countShownSpan) - shownFor;
    // If 1800 seconds were shown 60 seconds ago, 1740 are expected; should the save report 1140,
    // the gap of 600 restarts the display. The two seconds of tolerance absorb the save's
    // whole-second steps.
    if (std::abs(expected - static_cast<double>(SecondsLeft(*save))) > 2) ShowBtnFree();
}

void SpinFrame::DoSpinFree() {
    if (isWheel) {
        Notice(SPINNING_NOTICE);
        return;
    }
    if (SpinSave* save = Save()) {
        // The wait starts with the use of the spin, not with the end of the turn, so closing the
        // screen halfway does not give the free spin back.
        save->SetTimeStart();
        MarkRecordChanged();
    }
    DoSpin();
    EventKey::SpinChange change;
    change.GetNew = false;
    // While enabled, this frame hears the event too: EventShowBtnFree sees the new timer and swaps
    // the button for the countdown.
    EventDispatcher::Dispatch(change);
}

void SpinFrame::DoSpinAds() {
    if (isWheel) {
        Notice(SPINNING_NOTICE);
        return;
    }
    GameAds* ads = GameAds::Instance();
    if (!ads) {
        Notice(ADS_NOTICE);
        return;
    }
    // The advertisement may end after the frame is gone, so the callback holds a handle and checks
    // it first.
    engine::Handle<SpinFrame> self(this);
    ads->ShowRewarded(
        [self](bool earned) {
            SpinFrame* f = self.Get();
            if (!f) return;
            if (!earned) {
                Notice(ADS_NOTICE);
                return;
            }
            // Checked again because another spin may have begun between the request and the
            // reward.
            if (f->isWheel) {
                Notice(SPINNING_NOTICE);
                return;
            }
            f->DoSpin();
        },
        GameEvent::Create("rewarded_video").Add("placement", "DoSpinAds"), "DoSpinAds");
}

void SpinFrame::DoSpin() {
    DataEvents::Quest(QuestID::SPIN, 1);
    isWheel = true;
    if (engine::Button* b = btnHome.Get()) b->SetInteractable(false);
    // The idle turn loops with -1 and has no end to land on, so it takes the other branch. Either
    // way the old tween must stop before TargetCell sets the angle, or it would keep writing over
    // it.
    if (engine::Tween* t = tween.Get(); t && t->loops >= 0)
        tween.Kill(true);
    else
        tween.Kill(false);
    TargetCell();
    engine::Transform* w = wheel.Get();
    // With nothing to turn or pick from, the busy state is undone and nothing is paid; otherwise
    // the home button would stay locked.
    if (!w || lstView.empty()) {
        isWheel = false;
        if (engine::Button* b = btnHome.Get()) b->SetInteractable(true);
        return;
    }
    const int k = static_cast<int>(engine::Random::PickIndex(lstView.size()));
    // Four full turns (1440) backwards, plus k steps of 45 degrees and half a step of offset. For
    // k = 3 the target is -135 - 1440 + 22.5 = -1552.5, which looks the same as 247.5.
    const float target = -45.0f * static_cast<float>(k) - 1440 + 22.5f;
    // The spin is used now, so it pays now: a quit, a kill or a closed screen during the turn keeps it.
    prizeIndex = SegmentAtRest(target);
    // SegmentAtRest gives -1 when no segment can be found, and the reward list may be shorter than
    // the view list; in both cases the wheel still turns but pays nothing.
    if (prizeIndex >= 0 && static_cast<size_t>(prizeIndex) < lstReward.size()) {
        const ItemStack prize = lstReward[static_cast<size_t>(prizeIndex)];
        Wallet::Current().Claim(prize);
        GameServices::LogEvent(
            GameEvent::Create("coin_earn").Add("value", prize.Amount()).Add("position", "spin_panel"));
    }
    // Read after TargetCell, so the turn begins at the aligned angle.
    const float from = w->localEulerAngles().z;
    // Copied into the tween so the turn needs only the wheel's handle. An empty curve falls back
    // to the plain time fraction.
    auto curve = spinCurve;
    engine::Handle<engine::Transform> hw(w);
    engine::Handle<SpinFrame> self(this);
    // The tween runs a fraction from 0 to 1 and the angle is worked out from it, which keeps the
    // several full turns. From 90 to -1552.5, a curve value of 0.5 gives -731.25.
    tween = engine::Tweens::Float(
                0, 1, SPIN_TIME,
                [hw, from, target, curve](float t) {
                    if (engine::Transform* x = hw.Get())
                        x->SetLocalEulerAngles({0, 0, from + (target - from) * (curve ? curve(t) : t)});
                })
                .SetEase(engine::Ease::Linear)
                .SetTarget(w)
                .OnComplete([self] {
                    if (SpinFrame* f = self.Get()) f->Payout();
                });
}

void SpinFrame::Payout() {
    if (engine::Button* b = btnHome.Get()) b->SetInteractable(true);
    isWheel = false;
    // Taking the index and resetting it in one step means a repeated call finds -1 and shows
    // nothing.
    const int paid = std::exchange(prizeIndex, -1);
    if (paid < 0 || static_cast<size_t>(paid) >= lstView.size()) return;
    ItemStackView* view = lstView[static_cast<size_t>(paid)].Get();
    ItemStackView* under = arrow ? arrow->ViewCol() : nullptr;
    // A mismatch is logged and changes nothing: the segment chosen in DoSpin is the one that was
    // paid, so its icons are shown.
    if (under && under != view)
        engine::Debug::LogWarning("[Spin] the pointer rests on another segment than the one paid");
    if (!view) return;
    if (CollectionController* cc = CollectionController::Instance())
        cc->StartCollection(lstReward[static_cast<size_t>(paid)], view->transform()->position(), nullptr);
}

int SpinFrame::SegmentAtRest(float wheelZ) const {
    const engine::Transform* w = wheel.Get();
    const engine::Transform* pointer = arrow ? arrow->transform() : nullptr;
    if (!w) return -1;
    // The pointer's direction from the wheel's centre, as an angle turned from straight up.
    float pointerAngle = 0;
    // Without a pointer, or with it exactly on the centre, straight up (0) is assumed. Angles grow
    // counterclockwise as on the wheel: a pointer to the right, d = (1, 0), gives -90.
    if (pointer) {
        const engine::Vec3 d = pointer->position() - w->position();
        if (d.x != 0 || d.y != 0) pointerAngle = std::atan2(-d.x, d.y) * engine::Mathf::Rad2Deg;
    }
    int best = -1;
    // Larger than any gap DeltaAngle can give (180 at most), so the first live segment is always
    // taken.
    float bestGap = 360;
    for (size_t i = 0; i < lstView.size(); ++i) {
        const ItemStackView* view = lstView[i].Get();
        if (!view) continue;
        // A segment points straight out from the centre along its own up.
        const float gap = std::abs(
            engine::Mathf::DeltaAngle(view->transform()->localEulerAngles().z + wheelZ, pointerAngle));
        // With the wheel at -1552.5 and the pointer straight up, a segment at local angle 112.5
        // sums to -1440 and has gap 0. On a tie the lower index stays.
        if (gap < bestGap) {
            bestGap = gap;
            best = static_cast<int>(i);
        }
    }
    return best;
}

float SpinFrame::WheelAngle() const {
    const engine::Transform* w = wheel.Get();
    if (!w) return 0;
    // fmod keeps the sign, so a negative remainder is lifted by a full turn: -45 becomes 315.
    float z = std::fmod(w->localEulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
}

// Turns the wheel back to the nearest multiple of 45 at or below its angle: 100 has remainder 10
// and becomes 90. This moves just the start of the turn, as DoSpin's target does not depend on it.
void SpinFrame::TargetCell() {
    engine::Transform* w = wheel.Get();
    if (!w) return;
    const engine::Vec3 before = w->localEulerAngles();
    float z = WheelAngle();
    float r = 0;
    if (z > 0) {
        r = std::fmod(z, 45.0f);
        z -= r;
    } else if (z < 0) {
        r = std::fmod(std::abs(z), 45.0f);
        z = z + r - 45;
    } else {
        return;
    }
    w->SetLocalEulerAngles({before.x, before.y, z});
    engine::Debug::Log("AngleSpin:" + Angles(before) + "vs" + std::to_string(r) + "vs" +
                       Angles(w->localEulerAngles()));
}

void SpinFrame::Check() {
    ItemStackView* under = arrow ? arrow->ViewCol() : nullptr;
    // Every segment is repainted, so the previous highlight goes out without having to be
    // remembered.
    for (auto& h : lstView)
        if (engine::Image* img = SpinArrow::Highlight(h.Get()))
            img->color = engine::Color(1, 1, 0, h.Get() == under ? 1.0f : 0.0f);
}

int SpinFrame::PointerIndex() const {
    ItemStackView* under = arrow ? arrow->ViewCol() : nullptr;
    for (size_t i = 0; i < lstView.size(); ++i)
        if (under && lstView[i].Get() == under) return static_cast<int>(i);
    return -1;
}

// Without a save the object is empty; without an open wheel frame it holds just the free flag and
// the wait.
nlohmann::json SpinFrame::State() {
    nlohmann::json out = nlohmann::json::object();
    const SpinSave* save = Save();
    if (!save) return out;
    out["free"] = save->CanGetFree();
    out["wait"] = std::max(0LL, SecondsLeft(*save));
    const FrameManager* frames = FrameManager::HasInstance() ? FrameManager::Instance() : nullptr;
    const SpinFrame* f = frames ? frames->OpenFrame<SpinFrame>() : nullptr;
    if (!f) return out;
    out["spinning"] = f->isWheel;
    out["angle"] = f->WheelAngle();
    out["pointer"] = f->PointerIndex();
    // Read from the pointer's segment, not from prizeIndex, so during a turn it changes with each
    // contact.
    if (const ItemStackView* under = f->arrow ? f->arrow->ViewCol() : nullptr)
        out["prize"] = under->Model().ToJson();
    // Taken from the drawn colours, so it can be compared with the pointer's index; -1 means no
    // segment is lit.
    int lit = -1;
    for (size_t i = 0; i < f->lstView.size(); ++i)
        if (engine::Image* img = SpinArrow::Highlight(f->lstView[i].Get()); img && img->color.a > 0.5f)
            lit = static_cast<int>(i);
    out["highlight"] = lit;
    // The text is reported only while the countdown is really on screen, so an old value is not
    // taken for a running timer.
    if (f->countDown && f->countDown->txt_Text && f->countDown->gameObject()->activeInHierarchy())
        out["timer"] = f->countDown->txt_Text->text();
    out["home"] = f->btnHome && f->btnHome->interactable();
    return out;
}
