/*
 * Answers every animation request with the same scale punch, whatever track or name is given, and
 * counts the requests in played.
 */
#include "game/screens/HomeButtonRig.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Shortcuts.h"

void HomeButtonRig::SetAnim(int, const std::string&, bool loop) {
    ++played;
    // Completing the old punch first brings the scale back to rest, so quick repeats do not build
    // on a half-way size.
    tween.Kill(true);
    tween = engine::DOPunchScale(transform(), engine::Vec3{0.14f, 0.14f, 0}, 0.6f, 6, 0.6f);
    if (loop) tween.SetLoops(-1);
}

void HomeButtonRig::OnDisable() { tween.Kill(true); }
