/*
 * Keeps the daily castle's day, streak and recent results in step as the clock moves and castles
 * are started or won. TrustedDay settles which day counts; Tried and Won then record against a day
 * through Entry, which finds or creates its row and trims the oldest. Result and StreakOn only
 * read.
 */
#include "game/data/DailyCastleSave.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "game/core/Counter.h"
#include "game/data/RecordFields.h"
#include "game/data/TrustedDate.h"

int DailyCastleSave::TrustedDay(long long today, bool& changed) {
    changed = false;
    if (day >= 0 && TrustedDate::PulledBack(day, today, 1)) {
        engine::Debug::Log("[DATA] DailyCastleSave.day: dated after the clock; the castle is today's");
        // The rule's own pull-back: the days after the clock are not kept as won either.
        lastWonDay = std::min(lastWonDay, static_cast<int>(today));
    } else if (day >= today) {
        return day;
    }
    // Clamped before narrowing to int, so a clock before 1970 gives day 0.
    day = static_cast<int>(std::clamp<long long>(today, 0, 2147483647));
    changed = true;
    return day;
}

int DailyCastleSave::Result(int onDay) const {
    for (const DailyCastleDay& d : days) {
        if (d.day == onDay) return d.result;
    }
    return DailyCastleDay::NOT_TRIED;
}

int DailyCastleSave::StreakOn(int onDay) const {
    // A streak of 4 last won on day 10 still reads 4 on day 11 and 0 on day 12.
    return lastWonDay >= 0 && onDay - lastWonDay <= 1 ? streak : 0;
}

DailyCastleDay& DailyCastleSave::Entry(int onDay) {
    for (DailyCastleDay& d : days) {
        if (d.day == onDay) return d;
    }
    days.push_back({onDay, DailyCastleDay::NOT_TRIED});
    // The oldest days go first: the card shows only the day's own result.
    std::sort(days.begin(), days.end(),
              [](const DailyCastleDay& a, const DailyCastleDay& b) { return a.day < b.day; });
    if (days.size() > kKeptDays) days.erase(days.begin(), days.end() - kKeptDays);
    // Sorting and trimming move the elements, so the new row is looked up again by its day.
    for (DailyCastleDay& d : days) {
        if (d.day == onDay) return d;
    }
    return days.back();
}

void DailyCastleSave::Tried(int onDay) {
    DailyCastleDay& d = Entry(onDay);
    // The larger value wins, so starting a castle again never lowers a win to tried.
    d.result = std::max(d.result, static_cast<int>(DailyCastleDay::TRIED));
}

bool DailyCastleSave::Won(int onDay, bool withoutHint) {
    DailyCastleDay& d = Entry(onDay);
    // A day won before pays nothing again, even once the clock rule pulled the last day won back.
    const bool wonBefore = d.result >= DailyCastleDay::WON;
    d.result =
        std::max(d.result, static_cast<int>(withoutHint ? DailyCastleDay::WON_NO_HINT : DailyCastleDay::WON));
    if (wonBefore || onDay <= lastWonDay) return false;
    // With lastWonDay 10 and streak 4, a win on day 11 gives 5 and one on day 13 gives 1. The
    // check for 0 or more keeps the -1 of a new record from passing as the day before day 0.
    streak = onDay - lastWonDay == 1 && lastWonDay >= 0 ? Counter::Add(streak, 1) : 1;
    lastWonDay = onDay;
    return true;
}

const RecordFields<DailyCastleSave>& DailyCastleSave::Fields() {
    static const RecordFields<DailyCastleSave> fields =
        RecordFields<DailyCastleSave>()
            .Add("day", &DailyCastleSave::day, [](int d) { return d >= -1; })
            .Add("lastWonDay", &DailyCastleSave::lastWonDay, [](int d) { return d >= -1; })
            .Add("streak", &DailyCastleSave::streak, [](int n) { return n >= 0; })
            .Add("days", &DailyCastleSave::days);
    return fields;
}
