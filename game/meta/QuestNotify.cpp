/*
 * Recomputes the quest badge at start and on quest updates heard while enabled. Achievements are
 * brought up to date before rewards are looked for; without a data manager the badge goes dark.
 */
#include "game/meta/QuestNotify.h"

#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"

void QuestNotify::Start() { Refresh(); }

void QuestNotify::OnEnable() { EventDispatcher::AddListener(this, &QuestNotify::OnQuestUpdate); }

void QuestNotify::OnDisable() { EventDispatcher::RemoveListener(this, &QuestNotify::OnQuestUpdate); }

void QuestNotify::Refresh() {
    DataManager* dm = DataManager::Current();
    if (dm) dm->PlayerData().UpdateAchievements();
    const bool reward = dm && dm->PlayerData().QuestMSave.HasReward();
    if (engine::GameObject* badge = disPlay.Get()) badge->SetActive(reward);
}
