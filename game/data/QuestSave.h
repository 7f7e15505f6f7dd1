#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/data/CharID.h"
#include "game/data/LevelQuest.h"
#include "game/data/QuestID.h"

// One live quest inside a quest list of the player record.
class QuestData;
template <class T>
class RecordFields;

class QuestSave {
  public:
    ::QuestID QuestID = ::QuestID::NONE;
    int levelQuest = 0;
    int Amount = 0;
    bool Received = false;
    ::CharID charID = ::CharID::NONE;

    QuestSave() = default;
    QuestSave(::QuestID id, int tier) : QuestID(id), levelQuest(tier) {}
    // Saturates instead of wrapping: a hostile save may hold a count near the limit.
    void Add(int more);
    // The catalogue entry of QuestID and its tier; nothing (defaults) without one.
    const QuestData* Data() const;
    LevelQuest lvlData() const;
    // Target reached; a kind without a catalogue entry never finishes.
    bool FinishQuest() const;
    bool operator==(const QuestSave&) const = default;

    static const RecordFields<QuestSave>& Fields();
    nlohmann::ordered_json ToJson() const;
    static bool FromJson(const nlohmann::json& value, QuestSave& out, std::string_view context);
};
