#pragma once
#include <chrono>
#include <string>

namespace engine {

// Frame time. Under the virtual clock every frame is exactly 1/60 s and runs as fast as the CPU allows.
class Time {
  public:
    static float deltaTime() { return delta; }
    static float unscaledDeltaTime() { return unscaledDelta; }
    static float time() { return scaledTime; }
    static float unscaledTime() { return unscaledTotal; }
    static float realtimeSinceStartup();
    static float timeScale() { return scale; }
    static void SetTimeScale(float s) { scale = s < 0 ? 0 : s; }
    static int frameCount() { return frames; }
    static float fixedDeltaTime() { return 0.02f; }
    static float fixedTime() { return fixedTotal; }
    static float maximumDeltaTime() { return 1.0f / 3.0f; }
    static bool inFixedTimeStep() { return inFixed; }

    static bool virtualClock() { return isVirtual; }
    static void SetVirtualClock(bool on) { isVirtual = on; }
    // realtimeSinceStartup follows the frames' unscaled time, as under the virtual clock, while the
    // frames step by the measured time: a recorded session's timers then replay as they ran.
    static void SetRealtimeFromFrames(bool on) { realtimeFromFrames = on; }
    static constexpr float VIRTUAL_FRAME = 1.0f / 60.0f;

  private:
    friend class Runtime;
    static void Reset();

    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline float scaledTime = 0;
    static inline float unscaledTotal = 0;
    static inline float fixedTotal = 0;
    static inline float fixedAccumulator = 0;
    static inline float scale = 1;
    static inline int frames = 0;
    static inline bool isVirtual = false;
    static inline bool realtimeFromFrames = false;
    static inline bool inFixed = false;
};

// Wall date and time for saves, days online, quests, the calendar and the wheel. Tests and scripts
// set or advance it; a set clock then moves on with the game's unscaled time.
class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    // The dates the game keeps, 1900-01-01 to 2199-12-31 (seconds since 1970, UTC): far inside what a
    // TimePoint holds, so adding days or months to any of them cannot overflow.
    static constexpr long long MIN_SECONDS = -2208988800LL;
    static constexpr long long MAX_SECONDS = 7258118399LL;
    static bool InRange(long long seconds) { return seconds >= MIN_SECONDS && seconds <= MAX_SECONDS; }

    static TimePoint Now();
    static void Set(TimePoint t);
    // False (nothing changes) when the clock would leave the dates the game keeps.
    static bool Advance(std::chrono::seconds by);
    static void UseSystemClock();

    // The system's time given in seconds and nanoseconds, kept to the dates the game keeps (a system
    // clock past 2262 would not fit a TimePoint).
    static TimePoint FromSystem(long long seconds, long nanoseconds);
    // Whole seconds since 1970 (UTC), rounded down; differences of these cannot overflow.
    static long long ToSeconds(TimePoint t);
    static TimePoint FromSeconds(long long seconds);

    // Local time as "yyyy-MM-dd HH:mm:ss". The parser refuses dates that do not exist (2027-02-29, a
    // local hour skipped by summer time) rather than moving them on.
    static std::string FormatLocal(TimePoint t);
    static bool ParseLocal(const std::string& text, TimePoint& out);
    // UTC as "yyyy-MM-dd HH:mm:ss": one text per moment, also in the hour summer time repeats.
    static std::string FormatUtc(TimePoint t);
    static bool ParseUtc(const std::string& text, TimePoint& out);

    // Calendar dates as day numbers (days since 1970-01-01, proleptic Gregorian).
    static long long DaysFromCivil(int year, int month, int day);
    static void CivilFromDays(long long days, int& year, int& month, int& day);
    static bool IsCivilDate(int year, int month, int day);
    // The local calendar date of t, and the moment its day begins (local midnight, or the first local
    // time of that day where midnight is skipped).
    static long long LocalDay(TimePoint t);
    static TimePoint LocalDayStart(long long day);
    // Days between the local calendar dates of a and b (b - a).
    static int CalendarDaysBetween(TimePoint a, TimePoint b);
};

}  // namespace engine
