#include "game/level/CharData.h"

#include "engine/log/Debug.h"
#include "game/data/JsonRead.h"

nlohmann::ordered_json CharData::ToJson() const {
    nlohmann::ordered_json j;
    j["charID"] = ToInt(charID);
    j["power"] = power;
    return j;
}

bool CharData::FromJson(const nlohmann::json& value, CharData& out, std::string_view context) {
    if (!JsonRead::IsObject(value, context)) return false;
    CharData read;
    read.charID = static_cast<::CharID>(-1);
    JsonRead::Enum(value, "charID", read.charID, &CharIDFromInt, context);
    if (ToInt(read.charID) == -1) {
        engine::Debug::LogWarning("[DATA] " + std::string(context) +
                                  ": entry without a known charID dropped");
        return false;
    }
    JsonRead::Int(value, "power", read.power, context);
    out = read;
    return true;
}
