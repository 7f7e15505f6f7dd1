/*
 * Reports the daily quests from the player's save, and the quest badge when the Home screen is
 * open, as one JSON object. Without a data manager or player data the object is empty.
 */
#include "game/scenes/QuestScriptState.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/DataManager.h"
#include "game/meta/QuestNotify.h"
#include "game/screens/FrameManager.h"
#include "game/screens/HomeFrame.h"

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
    const FrameManager* frames = FrameManager::HasInstance() ? FrameManager::Instance() : nullptr;
    const HomeFrame* home = frames ? frames->OpenFrame<HomeFrame>() : nullptr;
    const engine::Button* quest = home ? home->btn_Quest.Get() : nullptr;
    // A missing "badge" key means that Home, its button or an active notifier was not found, while
    // false means that the badge is there but hidden. activeSelf reads the badge's own switch and
    // ignores its parents.
    if (const QuestNotify* badge = quest ? quest->gameObject()->GetComponent<QuestNotify>() : nullptr;
        badge && badge->isActiveAndEnabled()) {
        const engine::GameObject* shown = badge->disPlay.Get();
        state["badge"] = shown && shown->activeSelf();
    }
    return state;
}
