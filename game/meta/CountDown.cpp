#include "game/meta/CountDown.h"

#include <algorithm>
#include <cstdio>

#include "engine/tween/TweenManager.h"

// Negative input shows as zero. For example, 90061 seconds gives 25 hours, 1 minute and 1 second:
// "25:01:01".
std::string CountDown::Format(long long seconds) {
    seconds = std::max(0LL, seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60,
                  seconds % 60);
    return text;
}

void CountDown::ShowValue(int seconds) {
    if (engine::Text* t = txt_Text.Get()) t->SetText(Format(seconds));
}

void CountDown::Show(std::chrono::seconds time, std::function<void()> onDone) {
    tween.Kill(false);
    callBack = std::move(onDone);
    // A span past the int range (a clock years off) still counts; it is clamped to about 68 years.
    const long long whole = std::min<long long>(time.count(), 0x7fffffff);
    engine::Handle<CountDown> self(this);
    if (whole <= 0) {
        ShowValue(0);
        if (firing) {
            // Shown again from its own callback with nothing left: calling back here would recurse for as
            // long as the caller's wait has not ended, so the call waits for the next frame.
            tween = engine::Tweens::DelayedCall(
                        0,
                        [self] {
                            if (CountDown* c = self.Get()) c->Fire();
                        },
                        true)
                        .SetTarget(this);
            return;
        }
        Fire();
        return;
    }
    const int seconds = static_cast<int>(whole);
    ShowValue(seconds);
    auto left = std::make_shared<int>(seconds);
    tween = engine::Tweens::To<int>([left] { return *left; },
                                    [self, left](const int& v) {
                                        *left = v;
                                        if (CountDown* c = self.Get()) c->ShowValue(v);
                                    },
                                    0, static_cast<float>(seconds))
                .SetEase(engine::Ease::Linear)
                .SetUpdate(true)
                .SetTarget(this)
                .OnComplete([self] {
                    CountDown* c = self.Get();
                    if (!c) return;
                    c->ShowValue(0);
                    c->Fire();
                });
}

void CountDown::Fire() {
    auto fire = std::move(callBack);
    callBack = nullptr;
    if (!fire) return;
    const bool outer = !firing;
    firing = true;
    fire();
    if (outer) firing = false;
}

void CountDown::OnDisable() {
    tween.Kill(false);
    callBack = nullptr;
}
