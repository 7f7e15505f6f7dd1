#include "game/data/QuestSave.h"

#include "engine/log/Debug.h"
#include "game/data/DataManager.h"
#include "game/data/JsonRead.h"
#include "game/data/QuestData.h"

const QuestData* QuestSave::Data() const {
    DataManager* manager = DataManager::Current();
    return manager ? manager->GetQuestDataByQuestID(QuestID) : nullptr;
}

LevelQuest QuestSave::lvlData() const {
    const QuestData* data = Data();
    return data ? data->GetLevelQuestByLvl(levelQuest) : LevelQuest();
}

bool QuestSave::FinishQuest() const {
    const QuestData* data = Data();
    return data && Amount >= data->GetLevelQuestByLvl(levelQuest).amount;
}

nlohmann::ordered_json QuestSave::ToJson() const {
    nlohmann::ordered_json j;
    j["QuestID"] = ToInt(QuestID);
    j["levelQuest"] = levelQuest;
    j["Amount"] = Amount;
    j["Received"] = Received;
    j["charID"] = ToInt(charID);
    return j;
}

bool QuestSave::FromJson(const nlohmann::json& value, QuestSave& out, std::string_view context) {
    if (!JsonRead::IsObject(value, context)) return false;
    QuestSave read;
    read.QuestID = static_cast<::QuestID>(-1);
    JsonRead::Enum(value, "QuestID", read.QuestID, &QuestIDFromInt, context);
    if (ToInt(read.QuestID) == -1) {
        engine::Debug::LogWarning("[DATA] " + std::string(context) +
                                  ": entry without a known QuestID dropped");
        return false;
    }
    JsonRead::Int(value, "levelQuest", read.levelQuest, context);
    if (read.levelQuest < 0) {
        JsonRead::Unknown("levelQuest", read.levelQuest, context);
        read.levelQuest = 0;
    }
    JsonRead::Int(value, "Amount", read.Amount, context);
    JsonRead::Bool(value, "Received", read.Received, context);
    JsonRead::Enum(value, "charID", read.charID, &CharIDFromInt, context);
    out = read;
    return true;
}
