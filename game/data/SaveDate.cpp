/*
 * Converts between time points and the record's local-time text, and cuts times to midnight. Both
 * directions use the local time zone, so the same text means another instant in another zone.
 */
#include "game/data/SaveDate.h"

#include <cstdio>
#include <ctime>

#include "engine/time/Time.h"

namespace {
std::tm Local(SaveDate::TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

SaveDate::TimePoint FromLocal(std::tm parts) {
    // Lets mktime work out daylight saving itself; a flag kept from a later hour could shift
    // midnight on the day the clocks change.
    parts.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}
}  // namespace

SaveDate::TimePoint SaveDate::Now() { return engine::Clock::Now(); }

SaveDate::TimePoint SaveDate::Midnight(TimePoint t) {
    std::tm parts = Local(t);
    parts.tm_hour = parts.tm_min = parts.tm_sec = 0;
    return FromLocal(parts);
}

std::string SaveDate::Format(TimePoint t) {
    const std::tm parts = Local(t);
    char text[64];
    // tm counts years from 1900 and months from 0, so 124 and 0 print as 2024-01.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

std::optional<SaveDate::TimePoint> SaveDate::Parse(std::string_view text) {
    // Checked first so that the fixed positions below exist. Digits must be padded: 2024-1-5 is
    // refused.
    if (text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // The clock's parser refuses dates outside the ones the game keeps.
    engine::Clock::TimePoint t;
    if (!engine::Clock::ParseLocal(std::string(text), t)) return std::nullopt;
    return t;
}

std::string SaveDate::Today() { return Format(Midnight(Now())); }

int SaveDate::DaysBetween(TimePoint a, TimePoint b) { return engine::Clock::CalendarDaysBetween(a, b); }
