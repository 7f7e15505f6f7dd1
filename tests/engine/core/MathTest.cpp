/*
 * Pins down how the two float conversions treat ties, overflow, infinities and NaN, each through a
 * table of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Math.h"

using namespace engine;

namespace {

// Ties go to the even neighbour, and out-of-range values saturate, since a plain cast of them is
// undefined. 2147483648 is one above INT_MAX and is clamped, while its negative is exactly
// INT_MIN.
TEST(Mathf, RoundToIntRoundsHalfToEvenAndStaysInIntRange) {
    const struct {
        float value;
        int expected;
    } cases[] = {{2.5f, 2},
                 {3.5f, 4},
                 {-2.5f, -2},
                 {0.49f, 0},
                 {1e10f, INT_MAX},
                 {-1e10f, INT_MIN},
                 {2147483648.0f, INT_MAX},
                 {-2147483648.0f, INT_MIN},
                 {std::numeric_limits<float>::infinity(), INT_MAX},
                 {-std::numeric_limits<float>::infinity(), INT_MIN},
                 {std::nanf(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
}

// Underflow to zero is accepted, but 3.5e38 lies above the largest float, about 3.4028e38, and
// gives no value.
TEST(Mathf, ToFloatRefusesWhatNoFloatHolds) {
    const struct {
        double value;
        std::optional<float> expected;
    } cases[] = {{0.25, 0.25f},
                 {-3.4e38, -3.4e38f},
                 {1e-300, 0.0f},
                 {3.5e38, std::nullopt},
                 {-1e300, std::nullopt},
                 {std::numeric_limits<double>::infinity(), std::nullopt},
                 {std::nan(""), std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::ToFloat(c.value), c.expected) << c.value;
}

}  // namespace
