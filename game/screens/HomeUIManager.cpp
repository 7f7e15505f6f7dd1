#include "game/screens/HomeUIManager.h"

#include "game/core/Extentions.h"

void HomeUIManager::Start() {
    lstCache = lstRig;
    StartRoutine(RunAnim());
}

engine::Routine HomeUIManager::RunAnim() {
    if (lstCache.empty()) co_return;
    while (true) {
        Extentions::Shuffle(lstCache);
        for (size_t i = 0; i < lstCache.size(); ++i) {
            if (HomeButtonRig* rig = lstCache[i].Get()) rig->SetAnim(0, rig->StrAnimIdle, false);
            co_await engine::Seconds{timeDelay};
        }
    }
}
