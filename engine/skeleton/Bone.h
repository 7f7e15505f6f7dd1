#pragma once
#include "engine/core/Math.h"

namespace engine {

struct BoneData;

// A bone's local pose (degrees, y up) and its world transform: world = parent world x local.
class Bone {
  public:
    explicit Bone(const BoneData* boneData, int parentIndex) : data(boneData), parent(parentIndex) {}

    const BoneData* data;
    int parent;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    void SetToSetupPose();
    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const { return {a, b, c, d, worldX, worldY}; }
    void SetWorld(const Affine2D& m);
    Vec2 worldPosition() const { return {worldX, worldY}; }
    float WorldRotationX() const;
    Vec2 LocalToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
};

}  // namespace engine
