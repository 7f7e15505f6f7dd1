#pragma once
#include <array>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/presentation/effects/LineStrip.h"

// The line burst of an explosion: four lines shoot out, hold, then fade (about two seconds).
class EffectBoom : public engine::Behaviour {
  public:
    std::array<engine::Handle<LineStrip>, 4> _lineRenderers;

    EffectBoom() = default;
    EffectBoom(const EffectBoom& o) : engine::Behaviour(o), _lineRenderers(o._lineRenderers) {}

    void Start() override;
    void OnDisable() override;
    bool running() const { return isRunning; }

  private:
    engine::Routine Run();
    std::array<engine::TweenHandle, 4> colorTweens;
    bool isRunning = false;
};
