/*
 * Holds a polygon's local points and turns them into the world-space shape used by the collider
 * base.
 */
#include "engine/input/PolygonCollider2D.h"

namespace engine {

// A unit square until points are set.
PolygonCollider2D::PolygonCollider2D()
    : localPoints{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vec2> value) {
    localPoints = std::move(value);
    InvalidateShape();
}

void PolygonCollider2D::BuildShape(const Affine2D& m, ColliderShape2D& out) const {
    out.isCircle = false;
    out.points.resize(localPoints.size());
    Vec2 o = offset();
    // The offset is added before the transform, so it turns and scales with the object.
    for (size_t i = 0; i < localPoints.size(); ++i) out.points[i] = m.Apply(localPoints[i] + o);
}

}  // namespace engine
