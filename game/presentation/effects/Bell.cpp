/*
 * Turns the transform between two angles with an endless yoyo tween whose step callback plays the
 * sound.
 */
#include "game/presentation/effects/Bell.h"

#include "engine/object/Handle.h"
#include "engine/tween/Shortcuts.h"
#include "game/presentation/sound/SoundManager.h"

void Bell::DoRotateAnimation() {
    // Ends an earlier swing, so a repeated call leaves no second tween on the transform.
    tween.Kill(false);
    transform()->SetLocalEulerAngles(startAngle);
    tween = engine::DOLocalRotate(transform(), finishAngle, 4);
    tween.SetLoops(-1, engine::LoopType::Yoyo).OnStepComplete([self = engine::Handle<Bell>(this)]() {
        if (Bell* b = self.Get()) b->SetReng();
    });
}

void Bell::SetReng() {
    if (!reng) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySound(reng, 1);
}
