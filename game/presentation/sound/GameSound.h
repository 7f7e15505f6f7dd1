#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

// A clip with the volume it plays at.
class GameSound {
  public:
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1.0f;

    const std::shared_ptr<engine::AudioClip>& AudioClip() const { return audioClip; }
    float Volume() const { return volume; }
};
