#pragma once
#include "game/data/Price.h"

// A room the player can own.
class RoomData {
  public:
    int id = 0;
    ::Price price;
};
