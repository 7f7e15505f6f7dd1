#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/skeleton/Event.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/presentation/effects/EffectInfor.h"

// Beside an animated character: spawns a pooled effect at a named bone when an animation raises the
// matching event.
class EffectAnimSp : public engine::Behaviour {
  public:
    std::vector<EffectInfor> lstEventInfoSoud;
    engine::Handle<engine::SkeletonAnimation> skeAnim;

    EffectAnimSp() = default;
    EffectAnimSp(const EffectAnimSp&) = default;

    // The spawned effect, or nullptr. Only the first record with the event's name is considered.
    engine::GameObject* SpawnEffect(const engine::Event& evt);
    engine::GameObject* SpawnEffect(const std::string& nameEvent);
};
