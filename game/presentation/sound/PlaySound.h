#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "game/core/IPoolable.h"

// On a pooled object: plays its clip each time the pool hands the object out.
class PlaySound : public engine::Behaviour, public IPoolable {
  public:
    std::shared_ptr<engine::AudioClip> clip;

    PlaySound() = default;
    PlaySound(const PlaySound&) = default;

    void OnSpawned() override;
    void OnRecycled() override {}
};
