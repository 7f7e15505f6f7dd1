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
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

std::optional<SaveDate::TimePoint> SaveDate::Parse(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    const std::string s(text);
    int y, mo, d, h, mi, se;
    char tail;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &tail) != 6) {
        return std::nullopt;
    }
    if (y < 1900 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 60) return std::nullopt;
    if (h < 0 || mi < 0 || se < 0) return std::nullopt;
    std::tm parts{};
    parts.tm_year = y - 1900;
    parts.tm_mon = mo - 1;
    parts.tm_mday = d;
    parts.tm_hour = h;
    parts.tm_min = mi;
    parts.tm_sec = se;
    return FromLocal(parts);
}

std::string SaveDate::Today() { return Format(Midnight(Now())); }

int SaveDate::DaysBetween(TimePoint a, TimePoint b) {
    // Noon of each local date avoids daylight-saving edges.
    std::tm pa = Local(a), pb = Local(b);
    pa.tm_hour = pb.tm_hour = 12;
    pa.tm_min = pb.tm_min = pa.tm_sec = pb.tm_sec = 0;
    const auto diff = FromLocal(pb) - FromLocal(pa);
    const double hours = std::chrono::duration<double, std::ratio<3600>>(diff).count();
    return static_cast<int>(hours >= 0 ? (hours + 12) / 24 : (hours - 12) / 24);
}
