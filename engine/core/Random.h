#pragma once
#include <cstdint>
#include <random>

namespace engine {

// One generator for the run, seeded by --seed N (or the clock).
class Random {
  public:
    static void Seed(uint64_t seed);
    // Integer range: min inclusive, max exclusive (min when max <= min).
    static int Range(int min, int max);
    // Real range: both bounds inclusive.
    static float Range(float min, float max);
    static float value();  // [0, 1]
    static std::mt19937_64& Generator();
};

}  // namespace engine
