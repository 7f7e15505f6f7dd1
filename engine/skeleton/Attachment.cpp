/*
 * Turns placement and size into four bone-space corners ahead of drawing, so UpdateOffset must run
 * again after any of those fields change.
 */
#include "engine/skeleton/Attachment.h"

namespace engine {

void Attachment::UpdateOffset() {
    Affine2D m = Affine2D::TRS({x, y}, rotation, {scaleX, scaleY});
    float hw = width * 0.5f, hh = height * 0.5f;
    corners[0] = m.Apply({-hw, hh});
    corners[1] = m.Apply({hw, hh});
    corners[2] = m.Apply({hw, -hh});
    corners[3] = m.Apply({-hw, -hh});
}

void Attachment::LocalCorners(Vec2 out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = corners[i];
}

}  // namespace engine
