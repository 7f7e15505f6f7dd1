/*
 * Saves and loads the claimed days, checking each list element by itself: [0, 7, 2] loads as [0,
 * 2]. A missing key or a non-array keeps the days already held.
 */
#include "game/data/SaveDailyReward.h"

#include "game/data/RecordFields.h"

const RecordFields<SaveDailyReward>& SaveDailyReward::Fields() {
    static const RecordFields<SaveDailyReward> fields = RecordFields<SaveDailyReward>().List(
        "dayClaim", &SaveDailyReward::dayClaim, [](int day) { return day >= 0 && day <= 6; });
    return fields;
}

nlohmann::ordered_json SaveDailyReward::ToJson() const { return Fields().Write(*this); }

void SaveDailyReward::FromJson(const nlohmann::json& value, SaveDailyReward& out, std::string_view context) {
    Fields().Read(value, out, context);
}
