#pragma once
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

// The little burst where a reward icon lands: grows, fades, and goes back to its pool.
class CollectionSpark : public engine::Behaviour {
  public:
    float duration = 0.35f;
    engine::TweenHandle tween;

    void OnEnable() override;
    void OnDisable() override { tween.Kill(false); }
};
