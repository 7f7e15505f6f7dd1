#pragma once
#include "engine/object/Component.h"

// On a pooled particle effect: when its particle system reports it has stopped, the effect recycles
// its own object.
class ParticleRecycle : public engine::Behaviour {
  public:
    void OnParticleSystemStopped();
};
