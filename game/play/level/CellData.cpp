/*
 * Describes a cell's JSON form in one table, built on the first call and reused, where the type
 * goes through CellDataTypeFromInt and the characters are stored under their own key.
 */
#include "game/play/level/CellData.h"

#include "game/data/RecordFields.h"

const RecordFields<CellData>& CellData::Fields() {
    static const RecordFields<CellData> fields = RecordFields<CellData>()
                                                     .Enum("type", &CellData::type, &CellDataTypeFromInt)
                                                     .Add("lstCharData", &CellData::lstCharData);
    return fields;
}

nlohmann::ordered_json CellData::ToJson() const { return Fields().Write(*this); }

bool CellData::FromJson(const nlohmann::json& value, CellData& out, std::string_view context) {
    return RecordFields<CellData>::ReadNew(value, out, context);
}
