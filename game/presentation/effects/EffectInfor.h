#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// Which effect an animation event spawns, and at which bone.
class EffectInfor {
  public:
    std::string nameEvent;
    std::string bone;
    std::vector<engine::Handle<engine::GameObject>> effects;
    engine::Vec3 posEffect;
    bool randomPos = false;
    engine::Vec3 From, To;

    const std::string& NameEvent() const { return nameEvent; }
    // A uniformly drawn template, or nullptr when there is none.
    engine::GameObject* GetEffect() const;
};
