/*
 * Starts a routine that shuffles a copy of the rigs and plays each one's idle animation in turn,
 * pausing timeDelay seconds between them.
 */
#include "game/screens/HomeUIManager.h"

#include "game/core/Extentions.h"

void HomeUIManager::Start() {
    lstCache = lstRig;
    StartRoutine(RunAnim());
}

engine::Routine HomeUIManager::RunAnim() {
    // With an empty list the loop below would never reach its wait and would hang the game.
    if (lstCache.empty()) co_return;
    while (true) {
        Extentions::Shuffle(lstCache);
        for (size_t i = 0; i < lstCache.size(); ++i) {
            // A dead handle is skipped but still takes its pause, so the rhythm stays even.
            if (RigUIBase* rig = lstCache[i].Get()) rig->SetAnim(0, rig->StrAnimIdle(), false, nullptr);
            co_await engine::Seconds{timeDelay};
        }
    }
}
