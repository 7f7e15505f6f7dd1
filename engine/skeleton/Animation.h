#pragma once
#include <string>
#include <vector>

#include "engine/skeleton/Event.h"

namespace engine {

class Skeleton;

// How a key eases into the next one.
struct Curve {
    enum class Type { LINEAR, STEPPED, BEZIER };
    Type type = Type::LINEAR;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
    // Eased progress for a linear progress t in [0, 1].
    float Apply(float t) const;
};

struct Keyframe {
    float time = 0;
    float v[4] = {0, 0, 0, 0};
    Curve curve;
};

// Values over time for one bone (rotate, translate, scale) or one slot (rgba).
struct CurveTimeline {
    enum class Kind { ROTATE, TRANSLATE, SCALE, RGBA };
    Kind kind = Kind::ROTATE;
    int target = 0;
    std::vector<Keyframe> keys;
    // Fills out[0..3] with the values at `time` (held before the first key and after the last).
    void Evaluate(float time, float out[4]) const;
};

struct AttachmentKey {
    float time = 0;
    std::string name;  // empty hides the slot
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct DrawOrderKey {
    float time = 0;
    std::vector<int> order;  // slot indices; empty restores the set-up order
};

// Named keyed changes to bones and slots, plus timeline events.
class Animation {
  public:
    std::string name;
    float duration = 0;
    std::vector<CurveTimeline> curves;
    std::vector<AttachmentTimeline> attachments;
    std::vector<DrawOrderKey> drawOrder;
    std::vector<Event> events;  // sorted by time

    // Poses the skeleton at `time`, blending by alpha over the pose it already has. Bone values are
    // relative to the set-up pose (rotation and translation add, scale multiplies).
    void Apply(Skeleton& skeleton, float time, float alpha) const;
    // Sorts keys and events, and takes the duration from the last key when none was given.
    void Finish();
};

}  // namespace engine
