/*
 * Links a stack to its catalogue entry and to JSON, with one field table describing both the
 * reading and the writing.
 */
#include "game/data/ItemStack.h"

#include "game/data/DataManager.h"
#include "game/data/RecordFields.h"

const ItemData* ItemStack::ItemData() const {
    DataManager* manager = DataManager::Current();
    // Looked up again on each call, so the stack holds no pointer that could outlive the
    // catalogue.
    return manager ? manager->GetItemDataByID(itemID) : nullptr;
}

const RecordFields<ItemStack>& ItemStack::Fields() {
    // Built once on first use, then shared by all stacks.
    static const RecordFields<ItemStack> fields =
        RecordFields<ItemStack>()
            .Enum("itemID", &ItemStack::itemID, &ItemIDFromInt)
            .Required()
            .Add("amount", &ItemStack::amount, [](int n) { return n >= 0; });
    return fields;
}

nlohmann::ordered_json ItemStack::ToJson() const { return Fields().Write(*this); }

bool ItemStack::FromJson(const nlohmann::json& value, ItemStack& out, std::string_view context) {
    return RecordFields<ItemStack>::ReadNew(value, out, context);
}
