#include "game/data/SpinSave.h"

#include "game/data/JsonRead.h"
#include "game/data/SaveDate.h"

SpinSave SpinSave::CreateNew() {
    SpinSave save;
    save.str_timeStart = SaveDate::Format(SaveDate::Now());
    return save;
}

SaveDate::TimePoint SpinSave::TimeGetReward() const {
    const auto start = DateStart();
    return start ? *start + std::chrono::seconds(TIME_COUNT_DOWN) : SaveDate::TimePoint{};
}

nlohmann::ordered_json SpinSave::ToJson() const {
    nlohmann::ordered_json j;
    j["str_timeStart"] = str_timeStart;
    return j;
}

void SpinSave::FromJson(const nlohmann::json& value, SpinSave& out, std::string_view context) {
    std::string text = out.str_timeStart;
    JsonRead::String(value, "str_timeStart", text, context);
    if (!SaveDate::Parse(text)) {
        JsonRead::Unknown("str_timeStart", text, context);
        return;
    }
    out.str_timeStart = text;
}
