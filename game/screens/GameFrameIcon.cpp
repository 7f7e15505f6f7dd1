/*
 * Moves a HUD control between two anchored positions: showing starts at anchoHide and eases past
 * anchoShow before settling, while hiding stops the motion and jumps back at once.
 */
#include "game/screens/GameFrameIcon.h"

#include "engine/ui/UITweens.h"

void GameFrameIcon::Awake() {
    // A target assigned beforehand is kept; otherwise the component moves its own rectangle.
    if (!target) target = dynamic_cast<engine::RectTransform*>(transform());
}

void GameFrameIcon::Show(bool show) {
    engine::RectTransform* t = target.Get();
    if (!show) {
        tween.Kill(false);
        if (t) t->SetAnchoredPosition(anchoHide);
        return;
    }
    if (!t) return;
    t->SetAnchoredPosition(anchoHide);
    tween.Kill(false);
    tween = engine::DOAnchorPos(t, anchoShow, duration).SetEase(engine::Ease::OutBack);
}
