#pragma once
#include "engine/object/Component.h"
#include "game/play/level/RoomData.h"

// Marks a room's floor collider with the room's record (the hero drag reads its id).
class RoomUI : public engine::Behaviour {
  public:
    RoomData roomData;
};
