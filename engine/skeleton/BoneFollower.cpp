/*
 * Copies a bone's position, and its rotation if asked, onto this object's transform in LateUpdate.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/object/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

bool BoneFollower::UpdatePosition() {
    SkeletonAnimation* sa = skeletonRenderer.Get();
    const Bone* bone = sa && sa->skeleton() ? sa->skeleton()->FindBone(boneName) : nullptr;
    if (!bone) return false;
    // The bone's world values are in skeleton space, so the skeleton object's transform must still
    // be applied.
    Vec3 p = sa->transform()->TransformPoint(Vec3(bone->worldX, bone->worldY, 0));
    if (!followZPosition) p.z = transform()->position().z;
    transform()->SetPosition(p);
    if (followBoneRotation) {
        Vec3 e = transform()->localEulerAngles();
        // Only z is replaced; x and y keep their angles.
        e.z = bone->WorldRotationX() + sa->transform()->localEulerAngles().z;
        transform()->SetLocalEulerAngles(e);
    }
    return true;
}

void BoneFollower::LateUpdate() { UpdatePosition(); }

}  // namespace engine
