#pragma once
#include <string>
#include <vector>

#include "game/presentation/sound/GameSound.h"

// The sounds an animation event can play; one is drawn at random each time.
class EventInfoSound {
  public:
    std::string nameEvent;
    std::vector<GameSound> sounds;

    const std::string& NameEvent() const { return nameEvent; }
    // nullptr when there is nothing to play.
    const GameSound* GetSound() const;
};
