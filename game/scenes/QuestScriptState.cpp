#include "game/scenes/QuestScriptState.h"

#include <nlohmann/json.hpp>

#include "engine/object/Instantiate.h"
#include "game/data/DataManager.h"
#include "game/meta/QuestNotify.h"

nlohmann::json QuestScriptState::State() {
    nlohmann::json state = nlohmann::json::object();
    DataManager* dm = DataManager::Current();
    if (!dm || !dm->HasPlayerData()) return state;
    nlohmann::json day = nlohmann::json::array();
    for (const QuestSave& q : dm->PlayerData().QuestMSave.LstQuestDay) {
        day.push_back({{"id", ToString(q.QuestID)},
                       {"amount", q.Amount},
                       {"target", q.lvlData().amount},
                       {"received", q.Received}});
    }
    state["day"] = day;
    if (const QuestNotify* badge = engine::FindObjectOfType<QuestNotify>()) {
        const engine::GameObject* shown = badge->disPlay.Get();
        state["badge"] = shown && shown->activeSelf();
    }
    return state;
}
