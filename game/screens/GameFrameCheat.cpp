#include "game/screens/GameFrameCheat.h"

#include "game/data/DataManager.h"
#include "game/play/level/GamePlayManager.h"

void GameFrameCheat::Awake() {
    // A debug tool: nothing of it shows in a normal session.
    for (auto* b : {btn_Cheat.Get(), btn_Next.Get(), btn_Back.Get()})
        if (b) b->gameObject()->SetActive(false);
}

void GameFrameCheat::TurnOnOff() {
    if (lstObjectUnActive.empty()) return;
    // The first entry decides for the whole list, so objects in mixed states end up alike. A dead
    // first handle counts as off and turns the others on.
    engine::GameObject* first = lstObjectUnActive.front().Get();
    bool on = first && first->activeInHierarchy();
    for (auto& h : lstObjectUnActive)
        if (engine::GameObject* go = h.Get()) go->SetActive(!on);
}

void GameFrameCheat::ButtonNext() {
    DataManager* dm = DataManager::Current();
    if (!dm) return;
    dm->PlayerData().Level += 1;
    dm->PlayerData().MarkChanged();
    if (GamePlayManager* gp = GamePlayManager::Current()) gp->PlayGame();
}

void GameFrameCheat::ButtonBack() {
    DataManager* dm = DataManager::Current();
    if (!dm || dm->PlayerData().Level == 0) return;
    dm->PlayerData().Level = std::max(0, dm->PlayerData().Level - 1);
    dm->PlayerData().MarkChanged();
    if (GamePlayManager* gp = GamePlayManager::Current()) gp->PlayGame();
}
