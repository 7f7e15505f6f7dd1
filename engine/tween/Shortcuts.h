#pragma once
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine {

enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

// Transform tweens; each is linked to its transform and dies silently with it.
TweenHandle DOMove(Transform* t, Vec3 to, float duration, bool snapping = false);
TweenHandle DOMoveX(Transform* t, float to, float duration);
TweenHandle DOMoveY(Transform* t, float to, float duration);
TweenHandle DOLocalMove(Transform* t, Vec3 to, float duration, bool snapping = false);
TweenHandle DOLocalMoveX(Transform* t, float to, float duration);
TweenHandle DOLocalMoveY(Transform* t, float to, float duration);
TweenHandle DOScale(Transform* t, Vec3 to, float duration);
TweenHandle DOScale(Transform* t, float to, float duration);
TweenHandle DORotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Scale pulses around the current value and comes back to it.
TweenHandle DOPunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10);

}  // namespace engine
