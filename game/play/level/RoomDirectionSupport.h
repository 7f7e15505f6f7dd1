#pragma once
#include "game/play/level/RoomDirection.h"

class Room;

class RoomDirectionSupport {
  public:
    static constexpr float HIGH_CELL = 3.05f;
    static constexpr float WIDTH_CELL = 5.025f;

    static RoomDirection GetDirectionOtherRoom(const Room* room, const Room* roomOther);
};
