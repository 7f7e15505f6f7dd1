#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class InputEventKind {
    POINTER_DOWN,
    POINTER_MOVE,
    POINTER_UP,
    CANCEL_ALL,
    KEY_DOWN,
    KEY_UP,
    MOUSE_DOWN,
    MOUSE_UP
};

// One event as it enters Input's queue: what the platform and scripted sessions turn SDL events into,
// and what a recorded session keeps and gives back.
struct InputEvent {
    explicit InputEvent(InputEventKind k) : kind(k) {}
    InputEventKind kind;
    bool mouse = false;
    int64_t source = 0;
    Vec2 position;  // screen pixels
    KeyCode key = KeyCode::NONE;
    int button = 0;  // MOUSE_DOWN and MOUSE_UP: 1 right, 2 middle
};

}  // namespace engine
