#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Dates of the player record: local time as "yyyy-MM-dd HH:mm:ss".
class SaveDate {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static TimePoint Midnight(TimePoint t);
    static std::string Format(TimePoint t);
    static std::optional<TimePoint> Parse(std::string_view text);
    static bool IsDate(const std::string& text) { return Parse(text).has_value(); }
    // Today's local date at 00:00:00, formatted.
    static std::string Today();
    // Whole calendar days from a to b (local dates), negative when b is earlier.
    static int DaysBetween(TimePoint a, TimePoint b);
};
