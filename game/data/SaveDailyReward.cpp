#include "game/data/SaveDailyReward.h"

#include "engine/log/Debug.h"
#include "game/data/JsonRead.h"

nlohmann::ordered_json SaveDailyReward::ToJson() const {
    nlohmann::ordered_json j;
    j["dayClaim"] = dayClaim;
    return j;
}

void SaveDailyReward::FromJson(const nlohmann::json& value, SaveDailyReward& out, std::string_view context) {
    JsonRead::List<int>(
        value, "dayClaim", out.dayClaim, context, [context](const nlohmann::json& v, int& day) {
            if (!v.is_number_integer() || !JsonRead::InRange(v) || v.get<int>() < 0 || v.get<int>() > 6) {
                JsonRead::Unknown("dayClaim", v, context);
                return false;
            }
            day = v.get<int>();
            return true;
        });
}
