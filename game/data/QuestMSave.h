#pragma once
#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/data/QuestSave.h"
#include "game/data/SaveDate.h"

template <class T>
class RecordFields;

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

    void GetNewQuestDay();
    void GetNewQuestWeek(std::vector<QuestSave>& lst, int level);
    void GetNewQuestMonth(std::vector<QuestSave>& lst, int level);
    // Renews every list whose period has run out by the clock rule (TrustedDate); an unreadable date
    // counts as run out, a clock moved back renews nothing.
    void CompareDate();
    // A list dated more than its period after today (a clock set ahead, then corrected) is dated today.
    void TrustClock();
    // The live quests an event of that kind advances: daily (matching charID), weekly, monthly.
    std::vector<QuestSave*> GetQuestSaveByQuestID(::QuestID questID, CharID charID);
    std::chrono::seconds GetTimeCountDown() const;
    std::chrono::seconds TimeCountWeek() const;
    std::chrono::seconds TimeCountMonth() const;
    // An unclaimed finished quest in the daily or the achievements list.
    bool HasReward() const;
    // Achievements move only through these (events never reach them): a count to add, or a total the
    // player has reached (progress never goes down).
    void AddAchievement(::QuestID questID, int amount);
    void RaiseAchievement(::QuestID questID, int reached);
    std::optional<SaveDate::TimePoint> DateStart() const { return SaveDate::Parse(strTimeDay); }
    bool operator==(const QuestMSave&) const = default;

    // The starting lists of a new player, all dated today.
    static QuestMSave CreateNew();
    static const RecordFields<QuestMSave>& Fields();
    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::json& value, QuestMSave& out, std::string_view context);
    // Makes a read record usable: lists only of kinds that can advance there, the three achievements, and
    // an empty list due for renewal. Logs what it changed.
    void Repair(std::string_view context);
};
