#include "game/data/ItemStack.h"

#include "engine/log/Debug.h"
#include "game/data/DataManager.h"
#include "game/data/JsonRead.h"

const ItemData* ItemStack::ItemData() const {
    DataManager* manager = DataManager::Current();
    return manager ? manager->GetItemDataByID(itemID) : nullptr;
}

nlohmann::ordered_json ItemStack::ToJson() const {
    nlohmann::ordered_json j;
    j["itemID"] = ToInt(itemID);
    j["amount"] = amount;
    return j;
}

bool ItemStack::FromJson(const nlohmann::json& value, ItemStack& out, std::string_view context) {
    if (!JsonRead::IsObject(value, context)) return false;
    ItemStack read;
    read.itemID = static_cast<::ItemID>(-1);
    JsonRead::Enum(value, "itemID", read.itemID, &ItemIDFromInt, context);
    if (ToInt(read.itemID) == -1) {
        engine::Debug::LogWarning("[DATA] " + std::string(context) +
                                  ": stack without a known itemID dropped");
        return false;
    }
    JsonRead::Int(value, "amount", read.amount, context);
    out = read;
    return true;
}
