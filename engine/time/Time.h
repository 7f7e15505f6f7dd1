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

    // Local time as "yyyy-MM-dd HH:mm:ss".
    static std::string FormatLocal(TimePoint t);
    static bool ParseLocal(const std::string& text, TimePoint& out);
    // Days between the local calendar dates of a and b (b - a).
    static int CalendarDaysBetween(TimePoint a, TimePoint b);
};

}  // namespace engine
