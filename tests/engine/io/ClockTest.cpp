/*
 * Checks that clock text round-trips, that stepped frames and explicit advances both move the
 * shared static time, and that random draws keep to their bounds.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

class ClockTest : public testing_support::EngineFixture {};

TEST_F(ClockTest, FormatsAndParsesLocalTime) {
    Clock::TimePoint t;
    ASSERT_TRUE(Clock::ParseLocal("2026-12-23 09:05:07", t));
    EXPECT_EQ(Clock::FormatLocal(t), "2026-12-23 09:05:07");
    for (const char* bad : {"", "2026-13-01 00:00:00", "yesterday", "2026-12-23 09:05:07x", "2026-12-23"})
        EXPECT_FALSE(Clock::ParseLocal(bad, t)) << bad;
}

TEST_F(ClockTest, AdvancesWithFramesAndByCommand) {
    auto start = Clock::Now();
    Clock::Advance(std::chrono::hours(24));
    EXPECT_EQ(Clock::CalendarDaysBetween(start, Clock::Now()), 1);
    Step(2.0f);
    auto later = Clock::Now();
    // One day is 86400 seconds and the stepped time adds 2, giving 86402; the tolerance absorbs
    // rounding in the steps.
    EXPECT_NEAR(std::chrono::duration<double>(later - start).count(), 86402.0, 0.1);
}

TEST(RandomTest, IntegerRangesExcludeUpperRealRangesIncludeBoth) {
    Random::Seed(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty range has no value below its upper end, so the bound itself comes back.
    EXPECT_EQ(Random::Range(5, 5), 5);
}
