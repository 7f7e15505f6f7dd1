#pragma once
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { BEGAN = 0, MOVED = 1, STATIONARY = 2, ENDED = 3, CANCELED = 4 };

// One finger in the current frame. Positions are window pixels, origin bottom left, y up.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 rawPosition;
    Vec2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::BEGAN;
};

}  // namespace engine
