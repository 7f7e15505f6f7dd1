/*
 * Builds, on first use, the table that names a day record's fields and their limits: day from 0
 * up, result from 0 to 3.
 */
#include "game/data/DailyCastleDay.h"

#include "game/data/RecordFields.h"

const RecordFields<DailyCastleDay>& DailyCastleDay::Fields() {
    static const RecordFields<DailyCastleDay> fields =
        RecordFields<DailyCastleDay>()
            .Add("day", &DailyCastleDay::day, [](int d) { return d >= 0; })
            .Required()
            .Add("result", &DailyCastleDay::result, [](int r) { return r >= NOT_TRIED && r <= WON_NO_HINT; });
    return fields;
}
