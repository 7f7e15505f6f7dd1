#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

// A collider's outline in world space: a circle, or a polygon (boxes are four-point polygons).
struct ColliderShape2D {
    bool isCircle = false;
    Vec2 center;
    float radius = 0;
    std::vector<Vec2> points;
    Rect bounds;
};

// Base of the 2D colliders. Enabled colliders on active objects take part in Physics2D queries and
// trigger contacts; the object's layer decides which masks see it. The world outline follows the
// transform (position, rotation and scale) and is rebuilt only when the transform changes.
class Collider2D : public Behaviour {
  public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger = false;

    Vec2 offset() const { return colliderOffset; }
    void SetOffset(Vec2 value);
    int layer() const;

    bool OverlapPoint(Vec2 worldPoint) const;
    bool Overlaps(const Collider2D& other) const;
    // Ray against the outline. A ray starting inside hits at distance 0.
    bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, float& hitDistance, Vec2& hitNormal) const;
    Rect bounds() const { return worldShape().bounds; }
    const ColliderShape2D& worldShape() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    virtual void BuildShape(const Affine2D& localToWorld, ColliderShape2D& out) const = 0;
    void InvalidateShape() { shapeDirty = true; }

  private:
    Vec2 colliderOffset;
    mutable ColliderShape2D shape;
    mutable uint32_t shapeVersion = 0;
    mutable bool shapeDirty = true;
};

}  // namespace engine
