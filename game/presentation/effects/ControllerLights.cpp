/*
 * Chains animations through their callbacks: each advances i and starts the next while the
 * component is active.
 */
#include "game/presentation/effects/ControllerLights.h"

#include "engine/object/GameObject.h"

void ControllerLights::GetNewAnim() {
    if (!gameObject()->activeInHierarchy()) return;
    RigUIBase* rig = uiRig.Get();
    if (!rig || lstAnim.empty()) return;
    // With three names, an i of 3 wraps to 0.
    if (i < 0 || i >= static_cast<int>(lstAnim.size())) i = 0;
    rig->SetAnim(0, lstAnim[static_cast<size_t>(i)], true, [self = engine::Handle<ControllerLights>(this)]() {
        ControllerLights* c = self.Get();
        if (!c || !c->isActiveAndEnabled()) return;
        c->i += 1;
        c->GetNewAnim();
    });
}
