/*
 * Switches a panel's game object on and off around optional show and hide animations. Each
 * direction resets the opposite animation first; an instant call or an unset animation goes
 * straight to the end state and runs the callback before returning. An override of OnShow has to
 * call the base version, or the payout claim stays used from the last opening.
 */
#include "game/screens/FrameBase.h"

#include "engine/object/GameObject.h"
#include "game/screens/FrameManager.h"

void FrameBase::Init(FrameManager* manager) { uiManager = manager; }

bool FrameBase::IsShown() const { return gameObject()->activeSelf(); }

void FrameBase::Show(std::function<void()> onCompleted) {
    gameObject()->SetActive(true);
    OnShow(nullptr, false);
    if (onCompleted) onCompleted();
}

bool FrameBase::TakePayout() {
    if (paidOut) return false;
    paidOut = true;
    return true;
}

void FrameBase::OnShow(std::function<void()> onCompleted, bool instant) {
    paidOut = false;
    gameObject()->SetActive(true);
    if (UIAnimation* hide = hideAnimation.Get()) hide->ResetState();
    if (UIAnimation* show = showAnimation.Get(); show && !instant) {
        show->Play(std::move(onCompleted));
        return;
    }
    if (onCompleted) onCompleted();
}

void FrameBase::Hide(std::function<void()> onCompleted, bool instant) {
    if (UIAnimation* show = showAnimation.Get()) show->ResetState();
    if (UIAnimation* hide = hideAnimation.Get(); hide && !instant) {
        // The handle covers an object destroyed during the motion; deactivation comes before the
        // callback, so the callback finds the frame already closed.
        engine::Handle<engine::GameObject> go(gameObject());
        hide->Play([go, onCompleted = std::move(onCompleted)] {
            if (engine::GameObject* g = go.Get()) g->SetActive(false);
            if (onCompleted) onCompleted();
        });
        return;
    }
    gameObject()->SetActive(false);
    if (onCompleted) onCompleted();
}
