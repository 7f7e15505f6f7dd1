#pragma once
#include <cstddef>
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
    // A uniformly drawn element of a list (one Range draw over its indices), or null when it is empty.
    template <class List>
    static auto Pick(List& list) -> decltype(&list[0]) {
        if (list.empty()) return nullptr;
        return &list[PickIndex(list.size())];
    }
    // A uniformly drawn index below count (count > 0).
    static size_t PickIndex(size_t count) { return static_cast<size_t>(Range(0, static_cast<int>(count))); }
    static std::mt19937_64& Generator();
};

}  // namespace engine
