/*
 * A box centred on the collider's offset in local space, with full width and height of 1 by
 * default.
 */
#pragma once
#include "engine/input/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size() const { return boxSize; }
    void SetSize(Vec2 value);

  protected:
    void BuildShape(const Affine2D& localToWorld, ColliderShape2D& out) const override;

  private:
    Vec2 boxSize{1, 1};
};

}  // namespace engine
