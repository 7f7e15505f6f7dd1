#include "game/ui/UIScale.h"

#include "engine/tween/Shortcuts.h"

void UIScale::CopyStartState() {
    if (engine::Transform* t = target.Get()) from = t->localScale();
}

void UIScale::CopyFinishState() {
    if (engine::Transform* t = target.Get()) to = t->localScale();
}

void UIScale::ResetState() {
    if (engine::Transform* t = target.Get()) t->SetLocalScale(from);
    Tween.Kill(false);
}

void UIScale::DoTransition(std::function<void()> onCompleted) {
    ResetState();
    engine::Transform* t = target.Get();
    if (!t) {
        // Nothing to move; report at once so a hide carried by this transition still closes its frame.
        if (onCompleted) onCompleted();
        return;
    }
    Tween = engine::DOScale(t, to, duration).SetEase(ease).SetDelay(delay).OnComplete(std::move(onCompleted));
}
