/*
 * Tries an app-open ad first and pushes the map frame at once if none was shown, otherwise after a
 * one-second tween that OnDisable kills, so a disabled scene object pushes nothing.
 */
#include "game/screens/ContinentsScene.h"

#include "engine/tween/TweenManager.h"
#include "game/screens/ContinentsFrame.h"
#include "game/screens/FrameManager.h"
#include "game/services/GameAds.h"

namespace {
void PushMap() {
    if (FrameManager* m = FrameManager::Instance()) m->Push<ContinentsFrame>();
}
}  // namespace

void ContinentsScene::Start() {
    GameAds* ads = GameAds::HasInstance() ? GameAds::Instance() : nullptr;
    bool shown = ads && ads->TryShowAppOpenAd(nullptr);
    if (!shown) {
        PushMap();
        return;
    }
    tween = engine::Tweens::DelayedCall(
                1.0f, [] { PushMap(); }, true)
                .SetTarget(this);
}
