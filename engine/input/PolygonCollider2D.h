#pragma once
#include <vector>

#include "engine/input/Collider2D.h"

namespace engine {

// A simple polygon in local space (convex or not); fewer than three points hits nothing.
class PolygonCollider2D : public Collider2D {
  public:
    PolygonCollider2D();
    const std::vector<Vec2>& points() const { return localPoints; }
    void SetPoints(std::vector<Vec2> value);

  protected:
    void BuildShape(const Affine2D& localToWorld, ColliderShape2D& out) const override;

  private:
    std::vector<Vec2> localPoints;
};

}  // namespace engine
