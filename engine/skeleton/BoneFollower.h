#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {

class SkeletonAnimation;

// Keeps its object on a bone of a world skeleton; reads the bone after the skeleton's update.
class BoneFollower : public Behaviour {
  public:
    Handle<SkeletonAnimation> skeletonRenderer;
    std::string boneName;
    bool followBoneRotation = false;
    bool followZPosition = false;  // false keeps the object's own z

    // Places the object now; false when the skeleton or bone is missing.
    bool UpdatePosition();
    void LateUpdate() override;
};

}  // namespace engine
