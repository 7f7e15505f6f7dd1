#include "game/meta/ListenerManager.h"

#include "engine/log/Debug.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"

namespace {
PlayerData* LoadedRecord() {
    DataManager* manager = DataManager::Current();
    // Never loads: an event raised while the record is being created must not start a second load.
    return manager && manager->HasPlayerData() ? &manager->PlayerData() : nullptr;
}
}  // namespace

QuestMSave* ListenerManager::questMSave() {
    PlayerData* record = LoadedRecord();
    return record ? &record->QuestMSave : nullptr;
}

SpinSave* ListenerManager::spinSave() {
    PlayerData* record = LoadedRecord();
    return record ? &record->SpinSave : nullptr;
}

void ListenerManager::OnEnable() { EventDispatcher::AddListener(this, &ListenerManager::HandleQuetEvent); }

void ListenerManager::OnDisable() {
    EventDispatcher::RemoveListener(this, &ListenerManager::HandleQuetEvent);
}

void ListenerManager::HandleQuetEvent(const EventKey::QuestEvent& e) {
    QuestMSave* quests = questMSave();
    if (!quests) {
        engine::Debug::LogError("[ListennerManager] questMSave is null");
        return;
    }
    for (QuestSave* quest : quests->GetQuestSaveByQuestID(e.QuestID, e.charID)) {
        if (!quest) {
            engine::Debug::LogError("[ListennerManager] a quest is null");
            continue;
        }
        quest->Add(e.Amount);
    }
}
