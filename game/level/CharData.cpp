/*
 * Turns a character record into JSON and back through RecordFields. The table of keys is built
 * once, on the first call of Fields, and marks charID as required while power is not.
 */
#include "game/level/CharData.h"

#include "game/data/RecordFields.h"

const RecordFields<CharData>& CharData::Fields() {
    static const RecordFields<CharData> fields = RecordFields<CharData>()
                                                     .Enum("charID", &CharData::charID, &CharIDFromInt)
                                                     .Required()
                                                     .Add("power", &CharData::power);
    return fields;
}

nlohmann::ordered_json CharData::ToJson() const { return Fields().Write(*this); }

bool CharData::FromJson(const nlohmann::json& value, CharData& out, std::string_view context) {
    return RecordFields<CharData>::ReadNew(value, out, context);
}
