/*
 * Starts an animation on track 0 of a screen skeleton and attaches the callback to its completion,
 * or runs the callback without an animation when the skeleton or the track entry is missing.
 */
#include "game/presentation/rig/CanvasAnimation.h"

#include "engine/tween/TweenManager.h"

float PlayCanvasAnimation(engine::SkeletonGraphic* g, const engine::Object* owner, const std::string& name,
                          bool loop, std::function<void()> callBack) {
    if (!g || !g->valid()) {
        if (callBack) callBack();
        return 0;
    }
    engine::TrackEntry* e = g->state()->SetAnimation(0, name, loop);
    if (!e) {
        if (callBack) engine::Tweens::DelayedCall(0, std::move(callBack), true).SetTarget(owner);
        return 0;
    }
    if (callBack) e->onComplete += [callBack](engine::TrackEntry*) { callBack(); };
    return e->animationDuration();
}
