#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/data/LevelQuest.h"
#include "game/data/QuestID.h"

// Catalogue entry of a quest kind: its text and one target and reward per tier.
class QuestData {
  public:
    ::QuestID questID = ::QuestID::NONE;
    int level = 0;
    std::string icon;
    std::string description;
    std::vector<LevelQuest> lvlQuest;

    // Tier 0 daily and achievements, 1 weekly, 2 monthly; past the end the last tier, none the defaults.
    LevelQuest GetLevelQuestByLvl(int lvl) const;

    static bool FromJson(const nlohmann::json& value, QuestData& out, std::string_view context);
};
