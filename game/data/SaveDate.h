#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Dates of the player record as "yyyy-MM-dd HH:mm:ss". A moment (the last free spin) is written in UTC,
// so the hour that summer time repeats still reads back to the moment written. A day (the day a list was
// built, the last day online) is the local calendar date with the time 00:00:00, compared as a date.
class SaveDate {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // The local midnight that begins t's calendar day.
    static TimePoint Midnight(TimePoint t);
    static std::string Format(TimePoint t);
    static std::optional<TimePoint> Parse(std::string_view text);
    static bool IsDate(const std::string& text) { return Parse(text).has_value(); }
    // Today's local date at 00:00:00, formatted.
    static std::string Today();
    // Whole calendar days from a to b (local dates), negative when b is earlier.
    static int DaysBetween(TimePoint a, TimePoint b);

    // Days as day numbers: a stored day's date, today's local date, the text of a day.
    static std::optional<long long> DayOf(std::string_view text);
    static long long TodayNumber();
    static std::string DayText(long long day);
    // Whole seconds since 1970 (UTC).
    static long long Seconds(TimePoint t);
};
