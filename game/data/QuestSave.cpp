/*
 * Tracks progress on one quest and checks it against a target from the catalogue. Target and
 * reward are looked up on each call instead of being saved, so a changed catalogue also affects
 * quests already under way.
 */
#include "game/data/QuestSave.h"

#include <algorithm>
#include <limits>

#include "game/data/DataManager.h"
#include "game/data/QuestData.h"
#include "game/data/RecordFields.h"

void QuestSave::Add(int more) {
    // Summed in 64 bits because int overflow is undefined and would come before the clamp:
    // 2147483647 plus 5 stays 2147483647.
    const long long sum = static_cast<long long>(Amount) + more;
    Amount = static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const QuestData* QuestSave::Data() const {
    DataManager* manager = DataManager::Current();
    return manager ? manager->GetQuestDataByQuestID(QuestID) : nullptr;
}

LevelQuest QuestSave::lvlData() const {
    const QuestData* data = Data();
    return data ? data->GetLevelQuestByLvl(levelQuest) : LevelQuest();
}

bool QuestSave::FinishQuest() const {
    // Tests the entry itself, since lvlData would return defaults that hide a missing one.
    const QuestData* data = Data();
    return data && Amount >= data->GetLevelQuestByLvl(levelQuest).amount;
}

const RecordFields<QuestSave>& QuestSave::Fields() {
    // An unknown kind refuses the whole quest, while a negative tier just leaves levelQuest at 0.
    static const RecordFields<QuestSave> fields =
        RecordFields<QuestSave>()
            .Enum("QuestID", &QuestSave::QuestID, &QuestIDFromInt)
            .Required()
            .Add("levelQuest", &QuestSave::levelQuest, [](int tier) { return tier >= 0; })
            .Add("Amount", &QuestSave::Amount)
            .Add("Received", &QuestSave::Received)
            .Enum("charID", &QuestSave::charID, &CharIDFromInt);
    return fields;
}

nlohmann::ordered_json QuestSave::ToJson() const { return Fields().Write(*this); }

bool QuestSave::FromJson(const nlohmann::json& value, QuestSave& out, std::string_view context) {
    return RecordFields<QuestSave>::ReadNew(value, out, context);
}
