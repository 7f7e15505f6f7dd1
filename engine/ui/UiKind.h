#pragma once
#include <cstdint>

namespace engine {

// The UI classes' bits in Component::kindBits().
enum UiKind : uint16_t {
    UI_RECT_TRANSFORM = 1 << 0,
    UI_CANVAS = 1 << 1,
    UI_CANVAS_GROUP = 1 << 2,
    UI_MASK = 1 << 3,
    UI_GRAPHIC = 1 << 4,
};

}  // namespace engine
