#pragma once

namespace levels {

// The one rule of a fight: strictly more power wins, a tie loses.
template <class Power>
constexpr bool HeroBeats(Power hero, Power foe) {
    return hero > foe;
}

}  // namespace levels
