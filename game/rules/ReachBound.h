#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/LevelRules.h"

namespace levels {

// Which enemies any order of moves could still beat, from the power the hero would have at best. Every
// enemy, and every loss (a trap, a random power at its worst draw), blocks the rest of its room until it
// can be beaten or survived, which needs the power it faces to exceed it using what lies in front of the
// blocks alone: those found passable open their rooms further, until nothing changes. The power at best
// takes every gain before every multiplier and after every divider, and every loss at its smallest, so
// the answer holds for any order; a needed character left blocked means no line can win from the state.
class ReachBound {
  public:
    explicit ReachBound(const LevelRules& rules);

    // True when the win needs a character behind an enemy no order can beat or a loss no order survives
    // (or behind a weapon given only after an advertisement, which the solver's lines never wait on).
    bool Hopeless(const HeroState& state) const;

  private:
    enum class Op : uint8_t { NONE, ADD, MULTIPLY, DIVIDE, ENEMY, BARRIER };
    struct Char {
        Op op = Op::NONE;
        int64_t value = 0;  // what is added, the factor or divisor, the enemy's power
    };

    std::vector<std::vector<Char>> rooms;
    std::vector<uint8_t> required;  // characters of each room the win condition needs dealt with
    // An open room's figures: what all it opens adds, the most a part of it from the start adds, and the
    // products of its dividers' fractions and of its multipliers (neither can come after what follows
    // them in the room).
    struct Open {
        double sum = 0;
        double most = 0;
        double own = 1.0;
        double times = 1.0;
        double sumWhole = 0;  // the same two sums with losses shrunk only by the room's own dividers
        double mostWhole = 0;
    };

    mutable std::vector<uint8_t> stop;
    mutable std::vector<Open> figures;
    mutable std::vector<uint8_t> open;  // rooms with characters left
};

}  // namespace levels
