#pragma once
#include <vector>

#include "game/data/DailyCastleDay.h"

template <class T>
class RecordFields;

// The daily castle's part of the player record: the day the castle is on, the last day won, the streak
// of days won in a row and the result of each recent day. The day follows the clock rule (TrustedDate):
// a clock moved back by a day keeps the day already reached, so its castle, won, pays nothing again; a day
// far after the clock (set ahead, then corrected) is pulled back to the clock. Only a day after the last
// day won, and not won before, pays.
class DailyCastleSave {
  public:
    static constexpr int kKeptDays = 31;

    int day = -1;         // the day the castle is on, as last trusted
    int lastWonDay = -1;  // the last day whose castle paid
    int streak = 0;       // days won in a row up to lastWonDay
    std::vector<DailyCastleDay> days;

    // The day whose castle to show on a clock that says `today`; moves `day` as the clock rule says.
    // True in `changed` when the record changed.
    int TrustedDay(long long today, bool& changed);
    int Result(int onDay) const;
    // The streak as it stands on `onDay`: broken once a whole day went by without a win.
    int StreakOn(int onDay) const;
    // Records a start on the castle of `onDay` (not tried becomes tried).
    void Tried(int onDay);
    // Records a win on the castle of `onDay`; true when it is the first win that pays (a day after the
    // last day won). The streak goes on from the day before, or starts again.
    bool Won(int onDay, bool withoutHint);

    static const RecordFields<DailyCastleSave>& Fields();

  private:
    DailyCastleDay& Entry(int onDay);
};
