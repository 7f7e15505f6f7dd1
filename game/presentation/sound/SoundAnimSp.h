#pragma once
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/skeleton/Event.h"
#include "game/presentation/sound/EventInfoSound.h"

// The sound table of an animated character: animation event name -> sounds.
class SoundAnimSp : public engine::Behaviour {
  public:
    std::vector<EventInfoSound> lstEventInfoSoud;

    SoundAnimSp() = default;
    SoundAnimSp(const SoundAnimSp&) = default;

    // The first entry whose name matches exactly gives the sound; nullptr when none matches.
    const GameSound* GetSound(std::string_view nameEvent) const;
    const GameSound* GetSound(const engine::Event& evt) const { return GetSound(evt.name()); }
};
