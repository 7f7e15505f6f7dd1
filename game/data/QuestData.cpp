/*
 * Reads one catalogue entry from JSON and picks the tier that belongs to a level. Reading fills a
 * local object that replaces the caller's at the very end, so a refused entry leaves the caller's
 * untouched.
 */
#include "game/data/QuestData.h"

#include "game/data/JsonRead.h"

LevelQuest QuestData::GetLevelQuestByLvl(int lvl) const {
    if (lvlQuest.empty()) return LevelQuest();
    if (lvl < 0) lvl = 0;
    // Both ends are clamped: with three tiers, -1 gives tier 0 and 5 gives tier 2. The empty check
    // above keeps size() - 1 from wrapping around.
    return lvlQuest[std::min(static_cast<size_t>(lvl), lvlQuest.size() - 1)];
}

bool QuestData::FromJson(const nlohmann::json& value, QuestData& out, std::string_view context) {
    if (!JsonRead::IsObject(value, context)) return false;
    QuestData read;
    // No listed kind is -1, so an ID still unset after the read is refused, while NONE (0) passes.
    read.questID = static_cast<::QuestID>(-1);
    JsonRead::Enum(value, "questID", read.questID, &QuestIDFromInt, &QuestIDFromName, context);
    if (ToInt(read.questID) == -1) return false;
    JsonRead::Int(value, "level", read.level, context);
    JsonRead::String(value, "icon", read.icon, context);
    JsonRead::String(value, "description", read.description, context);
    JsonRead::List<LevelQuest>(value, "lvlQuest", read.lvlQuest, context,
                               [context](const nlohmann::json& v, LevelQuest& tier) {
                                   if (!JsonRead::IsObject(v, context)) return false;
                                   JsonRead::Int(v, "amount", tier.amount, context);
                                   if (const auto* reward = JsonRead::Field(v, "reward", context)) {
                                       ItemStack::FromJson(*reward, tier.reward, context);
                                   }
                                   return true;
                               });
    out = std::move(read);
    return true;
}
