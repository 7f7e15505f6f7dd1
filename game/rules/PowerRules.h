#pragma once
#include <cmath>
#include <cstdint>

namespace levels {

// What the hero's power does, once for the rules and the hero alike.

// A fight: strictly more power wins, a tie loses.
template <class Power>
constexpr bool HeroBeats(Power hero, Power foe) {
    return hero > foe;
}

// A hero whose power falls to nothing is dead.
constexpr bool PowerLeft(int64_t power) { return power > 0; }

// A multiplier: times n from 1 up; below 0 divided by |n|, the single-precision quotient rounded up as
// the hero computes it; 0 changes nothing.
inline int64_t Multiplied(int64_t power, int factor) {
    if (factor >= 1) return power * factor;
    if (factor == 0) return power;
    const float quotient = static_cast<float>(power) / static_cast<float>(-static_cast<int64_t>(factor));
    return static_cast<int64_t>(std::ceil(quotient));
}

}  // namespace levels
