#pragma once
#include "game/level/LevelGameData.h"

class Room;

// The look of a placed room: walls, floor, side doors towards neighbours, lock overlay, glow, decorations.
class RoomVisuals {
public:
    static void Dress(Room& room, const LevelGameData& data);
};
