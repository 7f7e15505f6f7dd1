/*
 * Moves a bone's values between its set-up data, its local pose and matrix form.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

Affine2D Bone::LocalMatrix() const { return Affine2D::TRS({x, y}, rotation, {scaleX, scaleY}); }

void Bone::SetWorld(const Affine2D& m) {
    a = m.a;
    b = m.b;
    c = m.c;
    d = m.d;
    worldX = m.tx;
    worldY = m.ty;
}

// The x axis points along (a, b), so a = 0 and b = 1 gives 90 degrees.
float Bone::WorldRotationX() const { return std::atan2(b, a) * Mathf::Rad2Deg; }

}  // namespace engine
