#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/object/Object.h"
#include "game/data/ItemID.h"

// Catalogue entry of an inventory item. The icon is a vector-art id.
class ItemData : public engine::Object {
  public:
    ::ItemID itemID = ::ItemID::NONE;
    std::string icon;
    std::string description;
    std::string nameItem;

    virtual ::ItemID ItemID() const { return itemID; }
    virtual const std::string& Icon() const { return icon; }
    virtual const std::string& Description() const { return description; }
    const std::string& NameItem() const { return nameItem; }

    // Builds the subclass that the entry's "class" names; nullptr (logged) when unusable.
    static std::unique_ptr<ItemData> FromJson(const nlohmann::json& value, std::string_view context);

  protected:
    void ReadBase(const nlohmann::json& value, std::string_view context);
};
