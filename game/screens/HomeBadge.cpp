/*
 * Shows or hides a badge by asking the player's data whether something is claimable, and pulses it
 * while shown. Refresh runs on enabling and then about every half second, so changes appear
 * without any event.
 */
#include "game/screens/HomeBadge.h"

#include "engine/time/Time.h"
#include "engine/tween/Shortcuts.h"
#include "game/data/DataManager.h"
#include "game/screens/DailyFrame.h"

bool HomeBadge::Waiting(Kind kind) {
    DataManager* dm = DataManager::Current();
    // Without loaded player data nothing counts as waiting, so the badge stays off.
    if (!dm || !dm->HasPlayerData()) return false;
    const PlayerData& data = dm->PlayerData();
    return kind == Kind::SPIN ? data.SpinSave.CanGetFree() : DailyFrame::AnyClaimable(data);
}

void HomeBadge::OnEnable() { Refresh(); }

void HomeBadge::OnDisable() { pulse.Kill(false); }

void HomeBadge::Update() {
    if (engine::Time::realtimeSinceStartup() < nextCheck) return;
    nextCheck = engine::Time::realtimeSinceStartup() + 0.5f;
    Refresh();
}

void HomeBadge::Refresh() {
    engine::GameObject* badge = obj_Badge.Get();
    if (!badge) return;
    const bool on = Waiting(kind);
    // An unchanged state returns early so the pulse is not restarted at each check. A shown badge
    // whose pulse was killed by OnDisable falls through and starts again.
    if (badge->activeSelf() == on && (pulse.IsActive() || !on)) return;
    badge->SetActive(on);
    pulse.Kill(false);
    // The killed pulse may have stopped mid-swing; resetting the scale keeps the next one from
    // growing out of a larger size.
    badge->transform()->SetLocalScale({1, 1, 1});
    if (on)
        pulse = engine::DOScale(badge->transform(), 1.18f, 0.55f)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
}
