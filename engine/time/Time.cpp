/*
 * Keeps frame time and the game's wall clock, and turns moments into text and calendar dates and
 * back. Clock::Now takes the system time, or a set base moved on by Time's unscaled total, then
 * adds the offset Advance has built up and holds the sum in range. Local conversions go through
 * the C library's time zone rules, while the UTC ones use the integer day formulas in
 * DaysFromCivil and CivilFromDays.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

namespace engine {

namespace {
const auto startReal = std::chrono::steady_clock::now();

struct ClockState {
    std::optional<Clock::TimePoint> base;
    float baseUnscaled = 0;
    std::chrono::seconds offset{0};
};
// A function-local static is built on first use, so the state is ready even for a call made during
// static initialisation.
ClockState& CS() {
    static ClockState s;
    return s;
}
}  // namespace

float Time::realtimeSinceStartup() {
    if (isVirtual || realtimeFromFrames) return unscaledTotal;
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - startReal).count();
}

// Clears the counters only: the virtual clock and realtimeFromFrames settings survive a reset.
void Time::Reset() {
    delta = unscaledDelta = scaledTime = unscaledTotal = fixedTotal = fixedAccumulator = 0;
    scale = 1;
    frames = 0;
    inFixed = false;
}

namespace {
// Rounds toward zero, so half a second before 1970 gives 0 here but -1 from ToSeconds.
long long Seconds(Clock::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

Clock::TimePoint Clamped(long long seconds) {
    return Clock::TimePoint(
        std::chrono::seconds(std::clamp(seconds, Clock::MIN_SECONDS, Clock::MAX_SECONDS)));
}
}  // namespace

Clock::TimePoint Clock::Now() {
    auto& s = CS();
    TimePoint t;
    if (s.base) {
        // With the base set at unscaled time 10, a call at 12.5 returns the base plus 2.5 seconds.
        auto since = std::chrono::duration<double>(Time::unscaledTime() - s.baseUnscaled);
        t = *s.base + std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
    } else {
        // Read in seconds: past 2262 the system clock's nanoseconds no longer fit a TimePoint.
        std::timespec ts{};
        std::timespec_get(&ts, TIME_UTC);
        t = FromSystem(static_cast<long long>(ts.tv_sec), ts.tv_nsec);
    }
    // Checked in seconds first: the base and the offset are each in range, their sum may not be.
    const long long seconds = Seconds(t) + s.offset.count();
    return InRange(seconds) ? t + s.offset : Clamped(seconds);
}

void Clock::Set(TimePoint t) {
    auto& s = CS();
    s.base = InRange(Seconds(t)) ? t : Clamped(Seconds(t));
    s.baseUnscaled = Time::unscaledTime();
    // The new base is absolute, so earlier advances must not be added on top of it.
    s.offset = std::chrono::seconds(0);
}

bool Clock::Advance(std::chrono::seconds by) {
    const long long now = Seconds(Now());
    // Compares with the room left on each side instead of adding first: now is in range, so these
    // differences cannot overflow, while now plus a huge step could.
    if (by.count() > MAX_SECONDS - now || by.count() < MIN_SECONDS - now) return false;
    CS().offset += by;
    return true;
}

void Clock::UseSystemClock() { CS() = ClockState{}; }

namespace {
struct Fields {
    int y, mo, d, h, mi, s;
};

// "yyyy-MM-dd HH:mm:ss" exactly, with a real calendar date and time of day.
bool ReadFields(const std::string& text, Fields& f) {
    if (text.size() != 19) return false;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &f.y, &f.mo, &f.d, &f.h, &f.mi, &f.s, &tail) !=
        6)
        return false;
    // sscanf also takes signs and leading blanks, so "2024- 1-05 10:00:00" gets this far; the
    // blank at index 5 is refused here.
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u})
        if (text[i] < '0' || text[i] > '9') return false;
    return Clock::IsCivilDate(f.y, f.mo, f.d) && f.h >= 0 && f.h <= 23 && f.mi >= 0 && f.mi <= 59 &&
           f.s >= 0 && f.s <= 59;
}

std::string WriteFields(const std::tm& tm) {
    char buf[64];  // room for any int in each field, so the text is never cut
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::tm LocalParts(Clock::TimePoint t) {
    // Rounding down keeps a moment with a fraction before 1970 in the second it belongs to.
    const std::time_t tt = static_cast<std::time_t>(Clock::ToSeconds(t));
    std::tm tm{};
    localtime_r(&tt, &tm);
    return tm;
}

// Local fields to seconds; nullopt when that local time does not exist (mktime would move it).
std::optional<long long> FromLocalFields(const Fields& f) {
    if (f.y < 1800 || f.y > 2300) return std::nullopt;  // mktime stays in range; InRange has the last word
    std::tm tm{};
    tm.tm_year = f.y - 1900;
    tm.tm_mon = f.mo - 1;
    tm.tm_mday = f.d;
    tm.tm_hour = f.h;
    tm.tm_min = f.mi;
    tm.tm_sec = f.s;
    // Leaves it to mktime to work out whether summer time applies; in the hour that repeats, one
    // of the two moments is picked.
    tm.tm_isdst = -1;
    const std::time_t tt = std::mktime(&tm);
    if (tt == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime normalises the fields in place, so comparing them shows a move: where clocks skip
    // from 02:00 to 03:00, 02:30 comes back with another hour and is refused.
    if (tm.tm_year != f.y - 1900 || tm.tm_mon != f.mo - 1 || tm.tm_mday != f.d || tm.tm_hour != f.h ||
        tm.tm_min != f.mi)
        return std::nullopt;
    return static_cast<long long>(tt);
}
}  // namespace

Clock::TimePoint Clock::FromSystem(long long seconds, long nanoseconds) {
    // Must come before the sum below, which is in 64-bit nanoseconds and would overflow for
    // seconds far out of range.
    if (!InRange(seconds)) return Clamped(seconds);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::seconds(seconds) +
                                                                     std::chrono::nanoseconds(nanoseconds)));
}

long long Clock::ToSeconds(TimePoint t) {
    return std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
}

Clock::TimePoint Clock::FromSeconds(long long seconds) { return Clamped(seconds); }

std::string Clock::FormatLocal(TimePoint t) { return WriteFields(LocalParts(t)); }

bool Clock::ParseLocal(const std::string& text, TimePoint& out) {
    Fields f{};
    if (!ReadFields(text, f)) return false;
    const auto seconds = FromLocalFields(f);
    // FromSeconds would clamp a date out of range without a word, so it is refused first; out is
    // written only on success.
    if (!seconds || !InRange(*seconds)) return false;
    out = FromSeconds(*seconds);
    return true;
}

std::string Clock::FormatUtc(TimePoint t) {
    const long long seconds = ToSeconds(t);
    // Division rounded down, so the time of day is never negative: -1 second gives day -1 and
    // 86399 seconds into it, which is 1969-12-31 23:59:59.
    const long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const long long inDay = seconds - days * 86400;
    std::tm tm{};
    int y, m, d;
    CivilFromDays(days, y, m, d);
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_hour = static_cast<int>(inDay / 3600);
    tm.tm_min = static_cast<int>(inDay % 3600 / 60);
    tm.tm_sec = static_cast<int>(inDay % 60);
    return WriteFields(tm);
}

bool Clock::ParseUtc(const std::string& text, TimePoint& out) {
    Fields f{};
    if (!ReadFields(text, f)) return false;
    const long long seconds = DaysFromCivil(f.y, f.mo, f.d) * 86400 + f.h * 3600 + f.mi * 60 + f.s;
    if (!InRange(seconds)) return false;
    out = FromSeconds(seconds);
    return true;
}

// Counts years from March, so the leap day falls at the end of a year and month lengths follow one
// formula. Years are grouped in eras of 400, each 146097 days. For 1970-01-01, y is 1969, era 4,
// yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 is 719468, which the last term brings to
// day 0.
long long Clock::DaysFromCivil(int year, int month, int day) {
    const long long y = year - (month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil. Day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, which
// is January; the year gets 1 back for January and February, giving 1970-01-01.
void Clock::CivilFromDays(long long days, int& year, int& month, int& day) {
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 cannot run into the next year
    // on the last day of a leap year.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

bool Clock::IsCivilDate(int year, int month, int day) {
    // The month is checked before it indexes the table of lengths.
    if (month < 1 || month > 12 || day < 1) return false;
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= lengths[month - 1] + (month == 2 && leap ? 1 : 0);
}

long long Clock::LocalDay(TimePoint t) {
    const std::tm tm = LocalParts(t);
    return DaysFromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

Clock::TimePoint Clock::LocalDayStart(long long day) {
    int y, m, d;
    CivilFromDays(day, y, m, d);
    std::tm tm{};
    // Keeps the year within what mktime is given elsewhere; for a day outside these years the
    // result is dropped below.
    tm.tm_year = std::clamp(y, 1800, 2300) - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_isdst = -1;
    const std::time_t tt = std::mktime(&tm);
    // Out of what mktime can do: a day of 86400 seconds from UTC midnight is close enough.
    if (tt == static_cast<std::time_t>(-1) || y < 1800 || y > 2300) return FromSeconds(day * 86400);
    return FromSeconds(static_cast<long long>(tt));
}

// Subtracts dates, not elapsed time: 23:59 to 00:01 the next day is 1, and days of 23 or 25 hours
// still count as one. Negative when b is on an earlier date.
int Clock::CalendarDaysBetween(TimePoint a, TimePoint b) {
    return static_cast<int>(LocalDay(b) - LocalDay(a));
}

}  // namespace engine
