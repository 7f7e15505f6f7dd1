#include "game/play/level/CharData.h"

#include "game/data/RecordFields.h"

const RecordFields<CharData>& CharData::Fields() {
    static const RecordFields<CharData> fields = RecordFields<CharData>()
                                                     .Enum("charID", &CharData::charID, &CharIDFromInt)
                                                     .Required()
                                                     .Add("power", &CharData::power);
    return fields;
}

// "complete" is optional and written only when set, so older files load as before.
nlohmann::ordered_json CharData::ToJson() const {
    nlohmann::ordered_json j = Fields().Write(*this);
    if (complete) j["complete"] = true;
    return j;
}

bool CharData::FromJson(const nlohmann::json& value, CharData& out, std::string_view context) {
    if (!RecordFields<CharData>::ReadNew(value, out, context)) return false;
    if (auto it = value.find("complete"); it != value.end() && it->is_boolean())
        out.complete = it->get<bool>();
    return true;
}
