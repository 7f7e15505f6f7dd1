#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "game/presentation/rig/RigUIBase.h"

// Keeps the menu alive: the animated buttons' figures play their idle animation one after another, in a
// new random order every cycle.
class HomeUIManager : public engine::Behaviour {
  public:
    std::vector<engine::Handle<RigUIBase>> lstRig;
    float timeDelay = 1.2f;
    std::vector<engine::Handle<RigUIBase>> lstCache;

    void Start() override;
    engine::Routine RunAnim();
};
