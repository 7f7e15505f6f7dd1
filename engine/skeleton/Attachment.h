#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// A vector shape placed on a slot like an image region: centred at (x, y) in bone space, rotated and
// scaled, covering width x height skeleton units.
class Attachment {
  public:
    std::string name;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 1, height = 1;
    Color color = Color::White();
    std::shared_ptr<Sprite> sprite;

    // Bone-space corners: top-left, top-right, bottom-right, bottom-left (y up).
    void LocalCorners(Vec2 out[4]) const;
    void UpdateOffset();

  private:
    Vec2 corners[4];
};

}  // namespace engine
