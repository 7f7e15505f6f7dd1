/*
 * Converts a character entry to and from JSON by way of a static table of its fields, in which
 * charID has to be present and pass CharIDFromInt.
 */
#include "game/play/level/CharData.h"

#include "game/data/RecordFields.h"

// "complete" is written only when set, so older files load and write as before.
const RecordFields<CharData>& CharData::Fields() {
    // Built once, on the first call. Required belongs to the field named just before it, so it
    // must stay directly behind charID.
    static const RecordFields<CharData> fields = RecordFields<CharData>()
                                                     .Enum("charID", &CharData::charID, &CharIDFromInt)
                                                     .Required()
                                                     .Add("power", &CharData::power)
                                                     .Flag("complete", &CharData::complete);
    return fields;
}

nlohmann::ordered_json CharData::ToJson() const { return Fields().Write(*this); }

bool CharData::FromJson(const nlohmann::json& value, CharData& out, std::string_view context) {
    return RecordFields<CharData>::ReadNew(value, out, context);
}
