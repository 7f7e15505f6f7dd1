/*
 * Declares the easing curves and loop types, with functions to evaluate a curve and look one up by
 * name.
 */
#pragma once
#include <string_view>

namespace engine {

// ParseEase casts a table index to this type, so add or reorder values in both places.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

enum class LoopType { Restart, Yoyo, Incremental };

// Penner easing of t in [0, 1]; Unset means the default, OutQuad.
float EvaluateEase(Ease ease, float t, float overshoot = 1.70158f);
// Matching is exact and case-sensitive.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
