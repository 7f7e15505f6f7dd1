/*
 * Builds a world circle whose centre takes the full transform: radius 0.5 under axis scales 2 and
 * 3 becomes 1.5, and a negative radius counts as positive.
 */
#include "engine/input/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    circleRadius = value;
    InvalidateShape();
}

void CircleCollider2D::BuildShape(const Affine2D& m, ColliderShape2D& out) const {
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float sy = std::sqrt(m.c * m.c + m.d * m.d);
    out.isCircle = true;
    out.points.clear();
    out.center = m.Apply(offset());
    out.radius = std::fabs(circleRadius) * std::max(sx, sy);
}

}  // namespace engine
