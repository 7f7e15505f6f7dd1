#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "game/play/level/LevelGameData.h"

namespace engine {
class Sprite;
}
class Room;

// The look of a placed room: stone walls, a wooden floor, side doors towards neighbours, the lock
// overlay, the glow and a few decorations, all vector art built once per room size.
class RoomVisuals {
  public:
    static void Dress(Room& room, const LevelGameData& data);

    enum class Part { WALL, FLOOR, DOOR, LOCK, GLOW, TORCH, BANNER, WINDOW };
    // Shared art for a part at a room size (world units).
    static std::shared_ptr<engine::Sprite> SpriteFor(Part part, engine::Vec2 roomSize);

    static constexpr float FLOOR_HEIGHT = 0.55f;
    static constexpr float DOOR_WIDTH = 0.7f;
    static constexpr float DOOR_HEIGHT = 1.45f;
};
