#pragma once
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "game/play/actors/HeroNotify.h"

// Takes notices from the pool and starts them.
class HeroNotifySpawner : public engine::Behaviour {
  public:
    engine::Handle<HeroNotify> textPref;

    HeroNotify* Spawner(engine::Vec3 position, const CharStack& stack, HeroNotify::TypeTextShow type);
};
