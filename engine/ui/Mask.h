#pragma once
#include "engine/object/Component.h"
#include "engine/ui/UiKind.h"

namespace engine {

// Clips the children of its rectangle (screen-aligned bounds) for drawing and touches.
class Mask : public Component {
  public:
    static constexpr uint16_t KIND = UI_MASK;
    using KindClass = Mask;
    Mask() { kinds |= KIND; }

    bool showMaskGraphic = true;
};

}  // namespace engine
