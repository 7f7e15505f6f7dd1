#pragma once
#include "engine/tween/TweenManager.h"

namespace engine {

class SpriteRenderer;
class TextMesh;

// Colour and fade tweens of world renderers, linked to their target.
TweenHandle DOColor(SpriteRenderer* r, Color to, float duration);
TweenHandle DOFade(SpriteRenderer* r, float to, float duration);
TweenHandle DOColor(TextMesh* t, Color to, float duration);
TweenHandle DOFade(TextMesh* t, float to, float duration);

}  // namespace engine
