#pragma once
#include "engine/input/Collider2D.h"

namespace engine {

// The radius scales with the larger of the transform's two axis scales.
class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return circleRadius; }
    void SetRadius(float value);

  protected:
    void BuildShape(const Affine2D& localToWorld, ColliderShape2D& out) const override;

  private:
    float circleRadius = 0.5f;
};

}  // namespace engine
