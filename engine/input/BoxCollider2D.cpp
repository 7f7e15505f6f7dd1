/*
 * Builds the box as four transformed corners in order around the outline, so rotation and skew
 * carry over to the world shape; a new size marks the cached shape stale.
 */
#include "engine/input/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 value) {
    boxSize = value;
    InvalidateShape();
}

void BoxCollider2D::BuildShape(const Affine2D& m, ColliderShape2D& out) const {
    Vec2 h = boxSize * 0.5f;
    Vec2 o = offset();
    out.isCircle = false;
    out.points.resize(4);
    out.points[0] = m.Apply({o.x - h.x, o.y - h.y});
    out.points[1] = m.Apply({o.x + h.x, o.y - h.y});
    out.points[2] = m.Apply({o.x + h.x, o.y + h.y});
    out.points[3] = m.Apply({o.x - h.x, o.y + h.y});
}

}  // namespace engine
