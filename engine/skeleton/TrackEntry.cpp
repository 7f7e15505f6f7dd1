/*
 * Turns an entry's track time into a position in its animation; a missing animation has zero
 * length.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Animation.h"

namespace engine {

float TrackEntry::animationDuration() const { return animation ? animation->duration : 0; }

float TrackEntry::AnimationTime() const {
    float d = animationDuration();
    if (d <= 0) return 0;
    // With d = 2 and trackTime = 5, looping gives 1; otherwise 2.
    if (loop) return std::fmod(std::max(0.0f, trackTime), d);
    return std::min(std::max(0.0f, trackTime), d);
}

bool TrackEntry::isComplete() const { return trackTime >= animationDuration(); }

}  // namespace engine
