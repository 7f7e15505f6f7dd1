#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/QuestSave.h"

// The player's quest lists and the dates on which each periodic list was built.
class QuestMSave {
public:
    static constexpr int AMOUNT_QUESTDAY = 3;

    std::string strTimeDay;
    std::string strTimeWeek;
    std::string strTimeMonth;
    std::vector<QuestSave> LstQuestDay;
    std::vector<QuestSave> LstQuestWeek;
    std::vector<QuestSave> LstQuestMonth;
    std::vector<QuestSave> LstQuestAchie;

    // The starting lists of a new player, all dated today.
    static QuestMSave CreateNew();
    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::json& value, QuestMSave& out, std::string_view context);
};
