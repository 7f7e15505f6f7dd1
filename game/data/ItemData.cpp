/*
 * Turns one catalogue entry into the item object that its "class" text selects. FromJson creates
 * the subclass and reads that subclass's own fields, then ReadBase fills the fields shared by all
 * kinds. A bad field is logged and leaves its default, while a non-object, an unknown class or an
 * item without an id yields nullptr.
 */
#include "game/data/ItemData.h"

#include "engine/log/Debug.h"
#include "game/data/ItemIngameData.h"
#include "game/data/JsonRead.h"
#include "game/data/SkinItemData.h"
#include "game/data/WeaponItemData.h"

void ItemData::ReadBase(const nlohmann::json& value, std::string_view context) {
    // The id may be written as a name or a number: "COIN" and 1 give the same item.
    JsonRead::Enum(value, "itemID", itemID, &ItemIDFromInt, &ItemIDFromName, context);
    JsonRead::String(value, "icon", icon, context);
    JsonRead::String(value, "description", description, context);
    JsonRead::String(value, "name", nameItem, context);
}

std::unique_ptr<ItemData> ItemData::FromJson(const nlohmann::json& value, std::string_view context) {
    if (!JsonRead::IsObject(value, context)) return nullptr;
    // Preset because String leaves it alone when "class" is missing or not a text; such an entry
    // becomes a plain ItemData.
    std::string kind = "ItemData";
    JsonRead::String(value, "class", kind, context);
    std::unique_ptr<ItemData> item;
    if (kind == "SkinItemData") {
        auto skin = std::make_unique<SkinItemData>();
        JsonRead::String(value, "skeletonAsset", skin->skeletonAsset, context);
        JsonRead::String(value, "nameSkin", skin->nameSkin, context);
        if (const auto* price = JsonRead::Field(value, "price", context)) {
            skin->price = Price::FromJson(*price, context);
        }
        item = std::move(skin);
    } else if (kind == "WeaponItemData") {
        auto weapon = std::make_unique<WeaponItemData>();
        JsonRead::Enum(value, "weaponBase", weapon->weaponCharID, &CharIDFromInt, &CharIDFromName, context);
        item = std::move(weapon);
    } else if (kind == "ItemIngameData") {
        auto ingame = std::make_unique<ItemIngameData>();
        JsonRead::Enum(value, "itemBoom", ingame->boomCharID, &CharIDFromInt, &CharIDFromName, context);
        item = std::move(ingame);
    } else if (kind == "ItemData") {
        item = std::make_unique<ItemData>();
    } else {
        engine::Debug::LogWarning("[DATA] " + std::string(context) + ": unknown item class " + kind);
        return nullptr;
    }
    item->ReadBase(value, context);
    // NONE is the field's default, so this catches a missing or unknown id as well as an explicit
    // 0 or "NONE".
    if (item->itemID == ::ItemID::NONE) {
        engine::Debug::LogWarning("[DATA] " + std::string(context) + ": item without a known itemID skipped");
        return nullptr;
    }
    return item;
}
