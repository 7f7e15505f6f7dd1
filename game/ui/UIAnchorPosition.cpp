/*
 * Moves a rectangle between two anchored positions: the Copy methods record the ends from the
 * target's current place, and DoTransition snaps to the start, then tweens to the end.
 */
#include "game/ui/UIAnchorPosition.h"

#include "engine/object/GameObject.h"
#include "engine/ui/UITweens.h"

void UIAnchorPosition::Reset() { target = dynamic_cast<engine::RectTransform*>(transform()); }

void UIAnchorPosition::CopyStartState() {
    if (engine::RectTransform* t = target.Get()) from = t->anchoredPosition();
}

void UIAnchorPosition::CopyFinishState() {
    if (engine::RectTransform* t = target.Get()) to = t->anchoredPosition();
}

void UIAnchorPosition::ResetState() {
    if (engine::RectTransform* t = target.Get()) t->SetAnchoredPosition(from);
    Tween.Kill(false);
}

void UIAnchorPosition::DoTransition(std::function<void()> onCompleted) {
    ResetState();
    engine::RectTransform* t = target.Get();
    // With the target gone the completion still runs, at once, so a caller waiting on it is not
    // left hanging.
    if (!t) {
        if (onCompleted) onCompleted();
        return;
    }
    Tween = engine::DOAnchorPos(t, to, duration, snapping)
                .SetEase(ease)
                .SetDelay(delay)
                .OnComplete(std::move(onCompleted));
}
