#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "game/core/Counter.h"
#include "game/data/ItemID.h"

class ItemData;
template <class T>
class RecordFields;

// An item and a count: inventory lines, prices and rewards.
class ItemStack {
  public:
    ::ItemID itemID = ::ItemID::NONE;
    int amount = 0;

    ItemStack() = default;
    ItemStack(::ItemID id, int amountValue) : itemID(id), amount(amountValue) {}

    ::ItemID ItemID() const { return itemID; }
    int Amount() const { return amount; }
    void Add(int amout) { amount = Counter::Add(amount, amout); }
    ItemStack operator*(int b) const { return ItemStack(itemID, Counter::Mul(amount, b)); }
    bool operator==(const ItemStack&) const = default;

    // The catalogue entry; nullptr without a data manager or for an unknown id.
    const ::ItemData* ItemData() const;

    static const RecordFields<ItemStack>& Fields();
    nlohmann::ordered_json ToJson() const;
    // False (logged) when the value is not a usable stack: not an object or an unknown item id.
    static bool FromJson(const nlohmann::json& value, ItemStack& out, std::string_view context);
};
