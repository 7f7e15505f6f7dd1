#include "engine/core/Random.h"

#include <chrono>

namespace engine {

namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 gen(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return gen;
}
}  // namespace

void Random::Seed(uint64_t seed) { Gen().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Gen());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Sample on a closed interval: scale a 24-bit integer draw so both ends are reachable.
    std::uniform_int_distribution<uint32_t> dist(0, 1u << 24);
    float t = static_cast<float>(dist(Gen())) / static_cast<float>(1u << 24);
    return min + (max - min) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

std::mt19937_64& Random::Generator() { return Gen(); }

}  // namespace engine
