#pragma once
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

// Start of the world-map scene: opens the map screen, one second late when an app-open advertisement
// came up first.
class ContinentsScene : public engine::Behaviour {
  public:
    float timeDelay = 2;
    engine::TweenHandle tween;

    void Start() override;
    void OnDisable() override { tween.Kill(false); }
};
