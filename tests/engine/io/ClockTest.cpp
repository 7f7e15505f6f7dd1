/*
 * Checks the clock's text formats, its date limits and how it advances, and the bounds of Random's
 * ranges. The clock tests run on the engine fixture, whose Step moves game time; the random test
 * needs only a seed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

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

TEST_F(ClockTest, DatesThatDoNotExistAreRefusedAndUtcReadsBackEveryMoment) {
    Clock::TimePoint t;
    // 2100 is no leap year, as it divides by 100 but not by 400; 2028 below is one.
    for (const char* bad : {"2027-02-29 10:00:00", "2026-04-31 00:00:00", "2100-02-29 00:00:00",
                            "2026-12-23 24:00:00", "2026-12-23 09:60:00"}) {
        EXPECT_FALSE(Clock::ParseLocal(bad, t)) << bad;
        EXPECT_FALSE(Clock::ParseUtc(bad, t)) << bad;
    }
    EXPECT_TRUE(Clock::ParseUtc("2028-02-29 10:00:00", t));
    EXPECT_EQ(Clock::FormatUtc(t), "2028-02-29 10:00:00");
    EXPECT_TRUE(Clock::ParseUtc("1900-01-01 00:00:00", t));
    EXPECT_EQ(Clock::ToSeconds(t), Clock::MIN_SECONDS);
    EXPECT_TRUE(Clock::ParseUtc("2199-12-31 23:59:59", t));
    EXPECT_EQ(Clock::ToSeconds(t), Clock::MAX_SECONDS);
    EXPECT_EQ(Clock::FormatUtc(t), "2199-12-31 23:59:59");

    // Berlin, where summer time ends at 01:00 UTC on 2026-10-25 and local 02:30 comes twice, and where
    // local 02:30 on 2026-03-29 never comes.
    const char* before = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    EXPECT_FALSE(Clock::ParseLocal("2026-03-29 02:30:00", t)) << "skipped by summer time";
    // Seven moments, ten minutes apart. The first and the last both read 02:30 in Berlin, once in
    // summer time and once in winter time, so only the UTC text can tell them apart.
    for (long long s = 1792888200; s <= 1792891800; s += 600) {  // 00:30 to 01:30 UTC
        const auto moment = Clock::FromSeconds(s);
        ASSERT_TRUE(Clock::ParseUtc(Clock::FormatUtc(moment), t));
        EXPECT_EQ(Clock::ToSeconds(t), s) << Clock::FormatLocal(moment);
    }
    // The zone belongs to the whole process, so later tests would run in Berlin time without this.
    // A TZ that was not set is removed again.
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(ClockTest, ASystemClockPastTheKeptDatesStaysAtTheirEnd) {
    // 2300-01-01 and 1600-01-01: beyond what a nanosecond TimePoint holds, or beyond the kept dates.
    EXPECT_EQ(Clock::ToSeconds(Clock::FromSystem(10413792000LL, 5)), Clock::MAX_SECONDS);
    EXPECT_EQ(Clock::ToSeconds(Clock::FromSystem(-11676096000LL, 0)), Clock::MIN_SECONDS);
    // The nanoseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(Clock::ToSeconds(Clock::FromSystem(1766000000LL, 999999999)), 1766000000LL);
}

TEST_F(ClockTest, AdvancesWithFramesAndByCommand) {
    auto start = Clock::Now();
    Clock::Advance(std::chrono::hours(24));
    EXPECT_EQ(Clock::CalendarDaysBetween(start, Clock::Now()), 1);
    Step(2.0f);
    auto later = Clock::Now();
    // 24 hours are 86400 seconds, and the step adds 2.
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
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}
