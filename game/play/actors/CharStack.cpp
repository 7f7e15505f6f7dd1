/*
 * Looks up a stack's catalogue template and converts the stack to and from JSON. Reading and
 * writing share the one field table, so both directions agree on names.
 */
#include "game/play/actors/CharStack.h"

#include "game/data/DataManager.h"
#include "game/data/RecordFields.h"

CharBase* CharStack::CharBase() const {
    DataManager* manager = DataManager::Current();
    return manager ? manager->GetCharByCharID(charID) : nullptr;
}

const RecordFields<CharStack>& CharStack::Fields() {
    // Built on the first call and shared afterwards; charID must be present, and its number is
    // converted through CharIDFromInt.
    static const RecordFields<CharStack> fields = RecordFields<CharStack>()
                                                      .Enum("charID", &CharStack::charID, &CharIDFromInt)
                                                      .Required()
                                                      .Add("amount", &CharStack::amount);
    return fields;
}

nlohmann::ordered_json CharStack::ToJson() const { return Fields().Write(*this); }

bool CharStack::FromJson(const nlohmann::json& value, CharStack& out, std::string_view context) {
    return RecordFields<CharStack>::ReadNew(value, out, context);
}
