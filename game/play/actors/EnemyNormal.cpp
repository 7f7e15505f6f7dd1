/*
 * Plays an enemy's side of a fight and its death. Both methods pass a completion to the rig, or
 * run it at once when there is no rig, so callers are answered either way while the enemy exists.
 */
#include "game/play/actors/EnemyNormal.h"

#include "game/play/actors/PlayHooks.h"
#include "game/play/actors/TextNumber.h"
#include "game/play/level/Room.h"

std::optional<CharStack> EnemyNormal::GetReward() const {
    const ::EnemyReward* table = enemyReward.Get();
    return table ? table->GetReward() : std::nullopt;
}

void EnemyNormal::Die(DieCallback callback) {
    PlayHooks::Quest(QuestID::KILL, 1);
    // The fade may outlast the enemy, so the completion looks it up again; if it is gone, the
    // callback is not called.
    engine::Handle<EnemyNormal> self(this);
    auto finish = [self, callback]() {
        EnemyNormal* enemy = self.Get();
        if (!enemy) return;
        enemy->isDead = true;
        enemy->gameObject()->SetActive(false);
        if (::Room* r = enemy->Room()) r->RemoveChase(enemy);
        // No reward is passed here; GetReward is a separate call.
        if (callback) callback(std::nullopt);
    };
    if (EnemyRig* rig = E_Rig()) {
        rig->Fade(false, 1.0f, finish);
    } else {
        finish();
    }
}

void EnemyNormal::DoAttack(int trackIndex, const std::string& animationName, bool loop,
                           std::function<void()> callBack, RigBase::EventCallback eventCallback,
                           float timeScale, float mixDuration, bool finalDie) {
    if (TextNumber* label = TxtPower()) label->TurnOnOff(false);
    engine::Handle<EnemyNormal> self(this);
    auto done = [self, finalDie, callBack]() {
        // With finalDie the power number stays hidden after the animation; callBack runs in both
        // cases.
        if (EnemyNormal* enemy = self.Get(); enemy && !finalDie) {
            if (TextNumber* label = enemy->TxtPower()) label->TurnOnOff(true);
        }
        if (callBack) callBack();
    };
    EnemyRig* rig = E_Rig();
    if (!rig) return done();
    rig->SetAnim(trackIndex, animationName, loop, done, std::move(eventCallback), timeScale, mixDuration);
}
