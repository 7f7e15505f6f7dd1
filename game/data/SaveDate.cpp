#include "game/data/SaveDate.h"

#include "engine/time/Time.h"

using engine::Clock;

SaveDate::TimePoint SaveDate::Now() { return Clock::Now(); }

SaveDate::TimePoint SaveDate::Midnight(TimePoint t) { return Clock::LocalDayStart(Clock::LocalDay(t)); }

std::string SaveDate::Format(TimePoint t) { return Clock::FormatUtc(t); }

std::optional<SaveDate::TimePoint> SaveDate::Parse(std::string_view text) {
    // The clock's parser refuses dates outside the ones the game keeps and dates that do not exist.
    Clock::TimePoint t;
    if (!Clock::ParseUtc(std::string(text), t)) return std::nullopt;
    return t;
}

std::string SaveDate::Today() { return DayText(TodayNumber()); }

int SaveDate::DaysBetween(TimePoint a, TimePoint b) { return Clock::CalendarDaysBetween(a, b); }

std::optional<long long> SaveDate::DayOf(std::string_view text) {
    const auto t = Parse(text);
    if (!t) return std::nullopt;
    // The date part as written, whatever the time of day.
    const long long seconds = Clock::ToSeconds(*t);
    return seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
}

long long SaveDate::TodayNumber() { return Clock::LocalDay(Now()); }

std::string SaveDate::DayText(long long day) { return Clock::FormatUtc(Clock::FromSeconds(day * 86400)); }

long long SaveDate::Seconds(TimePoint t) { return Clock::ToSeconds(t); }
