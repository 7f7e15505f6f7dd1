#pragma once
#include "engine/object/Component.h"

namespace engine {

// Clips the children of its rectangle (screen-aligned bounds) for drawing and touches.
class Mask : public Component {
  public:
    bool showMaskGraphic = true;
};

}  // namespace engine
