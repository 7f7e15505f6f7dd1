/*
 * Keeps the wheel's start time as text and derives the next free spin from it.
 */
#include "game/data/SpinSave.h"

#include "game/data/RecordFields.h"
#include "game/data/SaveDate.h"

SpinSave SpinSave::CreateNew() {
    SpinSave save;
    save.str_timeStart = SaveDate::Format(SaveDate::Now());
    return save;
}

SaveDate::TimePoint SpinSave::TimeGetReward() const {
    const auto start = DateStart();
    // A start of 12:00:00 gives 12:30:00; an unparsable one gives the default time point.
    return start ? *start + std::chrono::seconds(TIME_COUNT_DOWN) : SaveDate::TimePoint{};
}

const RecordFields<SpinSave>& SpinSave::Fields() {
    // Built on the first call, then shared by ToJson and FromJson.
    static const RecordFields<SpinSave> fields =
        RecordFields<SpinSave>().Add("str_timeStart", &SpinSave::str_timeStart, &SaveDate::IsDate);
    return fields;
}

nlohmann::ordered_json SpinSave::ToJson() const { return Fields().Write(*this); }

void SpinSave::FromJson(const nlohmann::json& value, SpinSave& out, std::string_view context) {
    Fields().Read(value, out, context);
}
