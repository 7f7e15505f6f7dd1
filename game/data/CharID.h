/*
 * Defines the numbers that identify board characters and converts them to and from integers and
 * names at compile time or run time. One table, kCharIDNames, drives both parsers and ToString, so
 * a value counts as known only when it is listed there. The two range tests look at the number
 * alone and rely on weapons and enemies each filling one unbroken block. Because the numbers are
 * stored in saves and layouts, an existing value must keep its number.
 */
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Board characters; the value is what layouts and the level-in-progress save store.
// COIN and GEM here are board pick-ups, not inventory items.
enum class CharID : int {
    NONE = 0,
    HERO = 1,
    COIN = 2,
    GEM = 3,
    // Weapons fill 9 to 28 without a gap. IsWeaponID tests just those bounds, so a weapon numbered
    // outside them would be refused wherever that test is used, for example in RandomWeapon's
    // list.
    WEAPON00_0 = 9,
    WEAPON01_0 = 10,
    WEAPON01_1 = 11,
    WEAPON01_2 = 12,
    WEAPON01_3 = 13,
    WEAPON01_4 = 14,
    WEAPON02_0 = 15,
    WEAPON02_1 = 16,
    WEAPON02_2 = 17,
    WEAPON02_3 = 18,
    WEAPON02_4 = 19,
    WEAPON03_0 = 20,
    WEAPON03_1 = 21,
    WEAPON03_2 = 22,
    WEAPON03_3 = 23,
    WEAPON04_0 = 24,
    WEAPON04_1 = 25,
    WEAPON04_2 = 26,
    WEAPON04_3 = 27,
    WEAPON04_4 = 28,
    HARMFUL_ADD = 30,
    HARMFUL_MUTIPLE = 31,
    HARMFUL_TRAP1 = 32,
    HARMFUL_TRAP2 = 33,
    HARMFUL_TRAP3 = 34,
    RANDOM_SKIN = 50,
    RANDOM_WEAPON = 51,
    RANDOM_POWER = 52,
    ITEMBOOM = 53,
    ITEMENERGYBOMB = 54,
    ITEMKEY = 55,
    ITEMLOCK = 56,
    // Enemies fill 100 to 118 without a gap; a further enemy needs the upper bound in IsEnemyID
    // moved along with it.
    ENEMY0_0 = 100,
    ENEMY0_1 = 101,
    ENEMY0_2 = 102,
    ENEMY0_3 = 103,
    ENEMY1_0 = 104,
    ENEMY1_1 = 105,
    ENEMY1_2 = 106,
    ENEMY1_3 = 107,
    ENEMY2_0 = 108,
    ENEMY2_1 = 109,
    ENEMY2_2 = 110,
    ENEMY2_3 = 111,
    ENEMY3_0 = 112,
    ENEMY4_0 = 113,
    ENEMY5_0 = 114,
    ENEMY6_0 = 115,
    ENEMY7_0 = 116,
    ENEMY8_0 = 117,
    ENEMY9_0 = 118,
    PRINCESS = 200,
};

// Each enumerator needs a row here, and the array size must match the number of rows. With too
// small a size the code does not compile; with too large a size the spare rows become NONE with an
// empty name, and an empty text would then parse as NONE.
inline constexpr std::array<std::pair<CharID, std::string_view>, 56> kCharIDNames{{
    {CharID::NONE, "NONE"},
    {CharID::HERO, "HERO"},
    {CharID::COIN, "COIN"},
    {CharID::GEM, "GEM"},
    {CharID::WEAPON00_0, "WEAPON00_0"},
    {CharID::WEAPON01_0, "WEAPON01_0"},
    {CharID::WEAPON01_1, "WEAPON01_1"},
    {CharID::WEAPON01_2, "WEAPON01_2"},
    {CharID::WEAPON01_3, "WEAPON01_3"},
    {CharID::WEAPON01_4, "WEAPON01_4"},
    {CharID::WEAPON02_0, "WEAPON02_0"},
    {CharID::WEAPON02_1, "WEAPON02_1"},
    {CharID::WEAPON02_2, "WEAPON02_2"},
    {CharID::WEAPON02_3, "WEAPON02_3"},
    {CharID::WEAPON02_4, "WEAPON02_4"},
    {CharID::WEAPON03_0, "WEAPON03_0"},
    {CharID::WEAPON03_1, "WEAPON03_1"},
    {CharID::WEAPON03_2, "WEAPON03_2"},
    {CharID::WEAPON03_3, "WEAPON03_3"},
    {CharID::WEAPON04_0, "WEAPON04_0"},
    {CharID::WEAPON04_1, "WEAPON04_1"},
    {CharID::WEAPON04_2, "WEAPON04_2"},
    {CharID::WEAPON04_3, "WEAPON04_3"},
    {CharID::WEAPON04_4, "WEAPON04_4"},
    {CharID::HARMFUL_ADD, "HARMFUL_ADD"},
    {CharID::HARMFUL_MUTIPLE, "HARMFUL_MUTIPLE"},
    {CharID::HARMFUL_TRAP1, "HARMFUL_TRAP1"},
    {CharID::HARMFUL_TRAP2, "HARMFUL_TRAP2"},
    {CharID::HARMFUL_TRAP3, "HARMFUL_TRAP3"},
    {CharID::RANDOM_SKIN, "RANDOM_SKIN"},
    {CharID::RANDOM_WEAPON, "RANDOM_WEAPON"},
    {CharID::RANDOM_POWER, "RANDOM_POWER"},
    {CharID::ITEMBOOM, "ITEMBOOM"},
    {CharID::ITEMENERGYBOMB, "ITEMENERGYBOMB"},
    {CharID::ITEMKEY, "ITEMKEY"},
    {CharID::ITEMLOCK, "ITEMLOCK"},
    {CharID::ENEMY0_0, "ENEMY0_0"},
    {CharID::ENEMY0_1, "ENEMY0_1"},
    {CharID::ENEMY0_2, "ENEMY0_2"},
    {CharID::ENEMY0_3, "ENEMY0_3"},
    {CharID::ENEMY1_0, "ENEMY1_0"},
    {CharID::ENEMY1_1, "ENEMY1_1"},
    {CharID::ENEMY1_2, "ENEMY1_2"},
    {CharID::ENEMY1_3, "ENEMY1_3"},
    {CharID::ENEMY2_0, "ENEMY2_0"},
    {CharID::ENEMY2_1, "ENEMY2_1"},
    {CharID::ENEMY2_2, "ENEMY2_2"},
    {CharID::ENEMY2_3, "ENEMY2_3"},
    {CharID::ENEMY3_0, "ENEMY3_0"},
    {CharID::ENEMY4_0, "ENEMY4_0"},
    {CharID::ENEMY5_0, "ENEMY5_0"},
    {CharID::ENEMY6_0, "ENEMY6_0"},
    {CharID::ENEMY7_0, "ENEMY7_0"},
    {CharID::ENEMY8_0, "ENEMY8_0"},
    {CharID::ENEMY9_0, "ENEMY9_0"},
    {CharID::PRINCESS, "PRINCESS"},
}};

constexpr int ToInt(CharID id) { return static_cast<int>(id); }

// Searches the table rather than casting, so numbers in the gaps are refused: 30 gives
// HARMFUL_ADD, while 29 gives nullopt.
constexpr std::optional<CharID> CharIDFromInt(int value) {
    for (const auto& [id, name] : kCharIDNames) {
        if (ToInt(id) == value) return id;
    }
    return std::nullopt;
}

// A value without a row, such as the -1 that CharTemplateBuilder uses as a marker, comes back as
// "UNKNOWN", which CharIDFromName does not accept in return.
constexpr std::string_view ToString(CharID id) {
    for (const auto& [chr, name] : kCharIDNames) {
        if (chr == id) return name;
    }
    return "UNKNOWN";
}

// The match is exact and case-sensitive, so "hero" gives nullopt.
constexpr std::optional<CharID> CharIDFromName(std::string_view text) {
    for (const auto& [id, name] : kCharIDNames) {
        if (name == text) return id;
    }
    return std::nullopt;
}

constexpr bool IsEnemyID(CharID id) { return ToInt(id) >= 100 && ToInt(id) <= 118; }
constexpr bool IsWeaponID(CharID id) { return ToInt(id) >= 9 && ToInt(id) <= 28; }
