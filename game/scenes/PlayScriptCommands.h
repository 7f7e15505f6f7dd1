#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/script/ScriptSteps.h"

// The scripted-session commands that act on the board through the pointer path (tap-room X Y,
// drag-hero X Y, swipe left|right|up|down, wait-idle [S]) and the state fields of play (level, hero,
// rooms, notice). Call once before the script loads.
void RegisterPlayScriptCommands();

class PlayScriptCommands {
  public:
    static nlohmann::ordered_json LevelState();
    static nlohmann::ordered_json HeroState();
    static nlohmann::ordered_json RoomsState();
    // One move to room (x, y) as a finger makes it: a drag of the hero when the hero and the room are
    // both in sight, else a tap on the room (on the hero's own room it is always a tap).
    static engine::ScriptStep MoveTo(int x, int y);
};
