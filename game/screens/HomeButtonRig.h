#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

// The idle motion of an animated menu button (a short bounce), played on request by HomeUIManager.
class HomeButtonRig : public engine::Behaviour {
  public:
    std::string StrAnimIdle = "idle";
    int played = 0;
    engine::TweenHandle tween;

    void SetAnim(int trackIndex, const std::string& animationName, bool loop);
    void OnDisable() override;
};
