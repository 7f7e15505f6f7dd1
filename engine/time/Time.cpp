/*
 * Supplies resettable frame time and a wall clock that follows either the system or a set time.
 * The clock's state is an optional base, the unscaled time when that base was set, and an offset.
 * Now() combines the three, and Set, Advance and UseSystemClock change them. The local-time
 * helpers at the end work on their arguments alone.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

namespace engine {

namespace {
// Reset() does not touch this, so real time keeps counting across resets.
const auto startReal = std::chrono::steady_clock::now();

struct ClockState {
    std::optional<Clock::TimePoint> base;
    float baseUnscaled = 0;
    std::chrono::seconds offset{0};
};
// Built on first use, so calls during another file's static initialisation find it ready.
ClockState& CS() {
    static ClockState s;
    return s;
}
}  // namespace

float Time::realtimeSinceStartup() {
    if (isVirtual) return unscaledTotal;
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - startReal).count();
}

// The virtual clock setting is the one field kept.
void Time::Reset() {
    delta = unscaledDelta = scaledTime = unscaledTotal = fixedTotal = fixedAccumulator = 0;
    scale = 1;
    frames = 0;
    inFixed = false;
}

namespace {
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
        // A base of 12:00:00 set at unscaled time 10 reads 12:00:15 at unscaled time 25, before
        // the offset.
        auto since = std::chrono::duration<double>(Time::unscaledTime() - s.baseUnscaled);
        t = *s.base + std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
    } else {
        t = std::chrono::system_clock::now();
    }
    // Checked in seconds first: the base and the offset are each in range, their sum may not be.
    const long long seconds = Seconds(t) + s.offset.count();
    return InRange(seconds) ? t + s.offset : Clamped(seconds);
}

void Clock::Set(TimePoint t) {
    auto& s = CS();
    s.base = InRange(Seconds(t)) ? t : Clamped(Seconds(t));
    s.baseUnscaled = Time::unscaledTime();
    s.offset = std::chrono::seconds(0);
}

bool Clock::Advance(std::chrono::seconds by) {
    const long long now = Seconds(Now());
    // Comparing with the room left avoids adding a huge by.count() to now, which could overflow.
    if (by.count() > MAX_SECONDS - now || by.count() < MIN_SECONDS - now) return false;
    CS().offset += by;
    return true;
}

void Clock::UseSystemClock() { CS() = ClockState{}; }

std::string Clock::FormatLocal(TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

bool Clock::ParseLocal(const std::string& text, TimePoint& out) {
    std::tm tm{};
    int y, mo, d, h, mi, s;
    char tail = 0;
    // The final %c catches trailing text: a seventh conversion makes the count differ from 6, so
    // "10:00:00x" is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        return false;
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value asks mktime to work out whether daylight saving applies.
    tm.tm_isdst = -1;
    if (y < 1800 || y > 2300) return false;  // mktime stays in range; InRange has the last word
    std::time_t tt = std::mktime(&tm);
    if (tt == static_cast<std::time_t>(-1) || !InRange(tt)) return false;
    out = std::chrono::system_clock::from_time_t(tt);
    return true;
}

// Clock times are ignored: 23:59 to 00:01 the next day is 1. The result is negative when b's date
// is earlier.
int Clock::CalendarDaysBetween(TimePoint a, TimePoint b) {
    auto dayNumber = [](TimePoint t) {
        std::time_t tt = std::chrono::system_clock::to_time_t(t);
        std::tm tm{};
        localtime_r(&tt, &tm);
        // Days from civil (proleptic Gregorian), independent of time zone offsets.
        int y = tm.tm_year + 1900, m = tm.tm_mon + 1, d = tm.tm_mday;
        // Years start in March here, so a leap day comes last: 1 March has doy 0 and 29 February
        // has 365.
        y -= m <= 2;
        const int era = (y >= 0 ? y : y - 399) / 400;
        const unsigned yoe = static_cast<unsigned>(y - era * 400);
        const unsigned doy = static_cast<unsigned>((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
        const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        // The count's starting day does not matter, as it cancels in the subtraction.
        return era * 146097 + static_cast<int>(doe);
    };
    return dayNumber(b) - dayNumber(a);
}

}  // namespace engine
