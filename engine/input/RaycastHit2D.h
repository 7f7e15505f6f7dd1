#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Transform;

// A query result; the pointers are valid for the current call only (keep a Handle to store them).
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Transform* transform = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
