#include "game/play/level/CellData.h"

#include "game/data/JsonRead.h"

nlohmann::ordered_json CellData::ToJson() const {
    nlohmann::ordered_json j;
    j["type"] = static_cast<int>(type);
    nlohmann::ordered_json chars = nlohmann::ordered_json::array();
    for (const CharData& c : lstCharData) chars.push_back(c.ToJson());
    j["lstCharData"] = std::move(chars);
    return j;
}

bool CellData::FromJson(const nlohmann::json& value, CellData& out, std::string_view context) {
    if (!JsonRead::IsObject(value, context)) return false;
    CellData read;
    JsonRead::Enum(value, "type", read.type, &CellDataTypeFromInt, context);
    JsonRead::List<CharData>(
        value, "lstCharData", read.lstCharData, context,
        [context](const nlohmann::json& v, CharData& c) { return CharData::FromJson(v, c, context); });
    out = std::move(read);
    return true;
}
