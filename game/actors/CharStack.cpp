/*
 * Looks up a stack's character through the current data manager, giving null when there is no
 * manager, and converts the stack to and from JSON.
 */
#include "game/actors/CharStack.h"

#include "engine/log/Debug.h"
#include "game/data/DataManager.h"
#include "game/data/JsonRead.h"

CharBase* CharStack::CharBase() const {
    DataManager* manager = DataManager::Current();
    return manager ? manager->GetCharByCharID(charID) : nullptr;
}

nlohmann::ordered_json CharStack::ToJson() const {
    nlohmann::ordered_json j;
    j["charID"] = ToInt(charID);
    j["amount"] = amount;
    return j;
}

bool CharStack::FromJson(const nlohmann::json& value, CharStack& out, std::string_view context) {
    if (!JsonRead::IsObject(value, context)) return false;
    CharStack read;
    // Marks the ID as unread: if it is still -1 after the read, the entry is dropped.
    read.charID = static_cast<::CharID>(-1);
    JsonRead::Enum(value, "charID", read.charID, &CharIDFromInt, context);
    if (ToInt(read.charID) == -1) {
        engine::Debug::LogWarning("[DATA] " + std::string(context) +
                                  ": entry without a known charID dropped");
        return false;
    }
    JsonRead::Int(value, "amount", read.amount, context);
    // Assigned last, so a rejected entry leaves the caller's stack unchanged.
    out = read;
    return true;
}
