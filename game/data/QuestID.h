/*
 * Lists the quest kinds and converts them to and from integers and names by searching one table.
 * The two reading lookups return nothing for a value the table lacks.
 */
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Quest kinds; stored by value in the player record.
enum class QuestID : int {
    // Saves hold these numbers, so renumbering a kind would change what existing records mean.
    // Kinds from 200 up are treated as achievements by the quest lists.
    NONE = 0,
    LOGIN = 1,
    LEVEL = 2,
    WATCHADS = 3,
    KILL = 4,
    GETITEM = 5,
    SPENTCOIN = 6,
    SPENTGEM = 7,
    SPENTCRYSTAL = 8,
    SPIN = 9,
    TRAVEL = 10,
    PASSLEVEL_500 = 201,
    CLAIM_DAILY = 202,
    OWN_SKIN = 203,
};

// A new kind needs a row here and a larger array size; otherwise its number is refused on load and
// its name prints as UNKNOWN.
inline constexpr std::array<std::pair<QuestID, std::string_view>, 14> kQuestIDNames{{
    {QuestID::NONE, "NONE"},
    {QuestID::LOGIN, "LOGIN"},
    {QuestID::LEVEL, "LEVEL"},
    {QuestID::WATCHADS, "WATCHADS"},
    {QuestID::KILL, "KILL"},
    {QuestID::GETITEM, "GETITEM"},
    {QuestID::SPENTCOIN, "SPENTCOIN"},
    {QuestID::SPENTGEM, "SPENTGEM"},
    {QuestID::SPENTCRYSTAL, "SPENTCRYSTAL"},
    {QuestID::SPIN, "SPIN"},
    {QuestID::TRAVEL, "TRAVEL"},
    {QuestID::PASSLEVEL_500, "PASSLEVEL_500"},
    {QuestID::CLAIM_DAILY, "CLAIM_DAILY"},
    {QuestID::OWN_SKIN, "OWN_SKIN"},
}};

constexpr int ToInt(QuestID id) { return static_cast<int>(id); }

// Searched rather than cast, so 11 gives nothing while 201 gives PASSLEVEL_500.
constexpr std::optional<QuestID> QuestIDFromInt(int value) {
    for (const auto& [id, name] : kQuestIDNames) {
        if (ToInt(id) == value) return id;
    }
    return std::nullopt;
}

constexpr std::string_view ToString(QuestID id) {
    for (const auto& [quest, name] : kQuestIDNames) {
        if (quest == id) return name;
    }
    return "UNKNOWN";
}

constexpr std::optional<QuestID> QuestIDFromName(std::string_view text) {
    for (const auto& [id, name] : kQuestIDNames) {
        if (name == text) return id;
    }
    return std::nullopt;
}
