/*
 * Takes the cell size from the framing rules, so both share one value, and declares the test for
 * how two rooms touch.
 */
#pragma once
#include "game/play/level/RoomDirection.h"
#include "game/rules/CellFraming.h"

class Room;

class RoomDirectionSupport {
  public:
    static constexpr float HIGH_CELL = levels::CellFraming::HIGH_CELL;
    static constexpr float WIDTH_CELL = levels::CellFraming::WIDTH_CELL;

    static RoomDirection GetDirectionOtherRoom(const Room* room, const Room* roomOther);
};
