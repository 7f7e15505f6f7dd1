#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "game/screens/HomeButtonRig.h"

// Keeps the menu alive: the animated buttons play their idle motion one after another, in a new
// random order every cycle.
class HomeUIManager : public engine::Behaviour {
  public:
    std::vector<engine::Handle<HomeButtonRig>> lstRig;
    float timeDelay = 1.2f;
    std::vector<engine::Handle<HomeButtonRig>> lstCache;

    void Start() override;
    engine::Routine RunAnim();
};
