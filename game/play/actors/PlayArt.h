#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class GameObject;
}  // namespace engine

// The pictures of the board's items and of the hero's marker: the art library's icons at board size.
class PlayArt {
  public:
    // The picture for an icon name ("icons/coin", "icons/marker_key" ...).
    static std::shared_ptr<engine::Sprite> IconSprite(const std::string& name);
    static void SetIcon(engine::SpriteRenderer* sprite, const std::string& name);
    // Height of an icon picture in world units.
    static float IconHeight(const std::string& name);
};
