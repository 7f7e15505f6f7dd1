/*
 * Defines the item ids and converts them to and from the numbers in save files and the names in
 * catalogues. The conversions all scan one table, so an id takes part in them by having a row
 * there, while the group tests work on the enumerators directly.
 */
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Inventory items; stored by value in the save files.
enum class ItemID : int {
    // Keep existing numbers when adding items, since saved files refer to them.
    NONE = 0,
    COIN = 1,
    GEM = 2,
    CRYSTAL = 3,
    Skin_00 = 10,
    Skin_01 = 11,
    Skin_02 = 12,
    Skin_03 = 13,
    Skin_04 = 14,
    Skin_05 = 15,
    Skin_06 = 16,
    Skin_07 = 17,
    Skin_08 = 18,
    Skin_09 = 19,
    Skin_10 = 20,
    Weapon_1_0 = 110,
    Weapon_2_0 = 120,
    Weapon_3_0 = 130,
    Weapon_4_0 = 140,
    ItemBoom = 1000,
};

// Each enumerator needs a row and the array size must follow. Without its row an id is rejected by
// both readers and prints as "UNKNOWN".
inline constexpr std::array<std::pair<ItemID, std::string_view>, 20> kItemIDNames{{
    {ItemID::NONE, "NONE"},
    {ItemID::COIN, "COIN"},
    {ItemID::GEM, "GEM"},
    {ItemID::CRYSTAL, "CRYSTAL"},
    {ItemID::Skin_00, "Skin_00"},
    {ItemID::Skin_01, "Skin_01"},
    {ItemID::Skin_02, "Skin_02"},
    {ItemID::Skin_03, "Skin_03"},
    {ItemID::Skin_04, "Skin_04"},
    {ItemID::Skin_05, "Skin_05"},
    {ItemID::Skin_06, "Skin_06"},
    {ItemID::Skin_07, "Skin_07"},
    {ItemID::Skin_08, "Skin_08"},
    {ItemID::Skin_09, "Skin_09"},
    {ItemID::Skin_10, "Skin_10"},
    {ItemID::Weapon_1_0, "Weapon_1_0"},
    {ItemID::Weapon_2_0, "Weapon_2_0"},
    {ItemID::Weapon_3_0, "Weapon_3_0"},
    {ItemID::Weapon_4_0, "Weapon_4_0"},
    {ItemID::ItemBoom, "ItemBoom"},
}};

constexpr int ToInt(ItemID id) { return static_cast<int>(id); }

// Nothing when the value names no item (an old or hand-edited file).
constexpr std::optional<ItemID> ItemIDFromInt(int value) {
    // The numbers have gaps, so a range test would not do: 20 gives Skin_10, but 21 gives nothing.
    for (const auto& [id, name] : kItemIDNames) {
        if (ToInt(id) == value) return id;
    }
    return std::nullopt;
}

constexpr std::string_view ToString(ItemID id) {
    for (const auto& [item, name] : kItemIDNames) {
        if (item == id) return name;
    }
    return "UNKNOWN";
}

// Relies on the skins filling 10 to 20 without other items between; a skin numbered elsewhere
// needs this range changed.
constexpr bool IsSkin(ItemID id) { return ToInt(id) >= 10 && ToInt(id) <= 20; }
constexpr bool IsCurrency(ItemID id) {
    return id == ItemID::COIN || id == ItemID::GEM || id == ItemID::CRYSTAL;
}

constexpr std::optional<ItemID> ItemIDFromName(std::string_view text) {
    for (const auto& [id, name] : kItemIDNames) {
        if (name == text) return id;
    }
    return std::nullopt;
}
