#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "game/presentation/rig/RigUIBase.h"

// Plays a list of UI skeleton animations one after another, forever.
class ControllerLights : public engine::Behaviour {
  public:
    engine::Handle<RigUIBase> uiRig;
    std::vector<std::string> lstAnim;
    int i = 0;

    ControllerLights() = default;
    ControllerLights(const ControllerLights&) = default;

    void GetNewAnim();
    void OnEnable() override { GetNewAnim(); }
};
