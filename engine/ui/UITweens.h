#pragma once
#include "engine/tween/TweenManager.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// UI tweens (the DO prefix marks a tween); each is linked to its target and dies silently with it.
TweenHandle DOAnchorPos(RectTransform* t, Vec2 to, float duration, bool snapping = false);
TweenHandle DOAnchorPosX(RectTransform* t, float to, float duration);
TweenHandle DOAnchorPosY(RectTransform* t, float to, float duration);
TweenHandle DOSizeDelta(RectTransform* t, Vec2 to, float duration);
TweenHandle DOColor(Graphic* g, Color to, float duration);
TweenHandle DOFade(Graphic* g, float to, float duration);
TweenHandle DOFade(CanvasGroup* g, float to, float duration);
TweenHandle DOFillAmount(Image* img, float to, float duration);

}  // namespace engine
