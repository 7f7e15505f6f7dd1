#include "game/meta/ListenerManager.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/meta/CountDown.h"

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

void ListenerManager::OnEnable() {
    listening = EventDispatcher::SubscribeAll(this, &ListenerManager::HandleQuetEvent,
                                              &ListenerManager::HandleSpinChange);
}

void ListenerManager::OnDisable() {
    listening.clear();
    tweenSpin.Kill(false);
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
        if (PlayerData* record = LoadedRecord()) record->MarkChanged();
    }
}

void ListenerManager::Start() { CheckSpinTimer(); }

void ListenerManager::HandleSpinChange(const EventKey::SpinChange&) { CheckSpinTimer(); }

void ListenerManager::CheckSpinTimer() {
    SpinSave* save = spinSave();
    if (save && save->TrustClock()) LoadedRecord()->MarkChanged();
    if (!save || save->CanGetFree()) return;
    const long long left = save->SecondsLeft();
    engine::Debug::Log("Start Count Down Spin:" + CountDown::Format(left));
    tweenSpin.Kill(false);
    const int seconds = static_cast<int>(std::min<long long>(left, 0x7fffffff));
    auto value = std::make_shared<int>(seconds);
    tweenSpin = engine::Tweens::To<int>([value] { return *value; }, [value](const int& v) { *value = v; }, 0,
                                        static_cast<float>(seconds))
                    .SetEase(engine::Ease::Linear)
                    .SetUpdate(true)
                    .SetTarget(this)
                    .OnComplete([self = engine::Handle<ListenerManager>(this)] {
                        SpinSave* spin = spinSave();
                        // A clock moved back leaves the wait running past the timer: it waits again.
                        if (spin && !spin->CanGetFree()) {
                            if (ListenerManager* m = self.Get()) m->CheckSpinTimer();
                            return;
                        }
                        engine::Debug::Log("Finish Count Down Spin");
                        EventKey::SpinChange change;
                        change.GetNew = true;
                        EventDispatcher::Dispatch(change);
                    });
}

// The timer starts once the player record is there (it is loaded after this manager starts), and the
// device clock may move while the game runs or sleeps: a wait that has ended by the clock ends now.
void ListenerManager::Update() {
    if (engine::Time::realtimeSinceStartup() < nextSpinCheck) return;
    // Limits the clock comparison to about once per second of real time.
    nextSpinCheck = engine::Time::realtimeSinceStartup() + 1;
    ResyncSpinTimer();
}

// On return from a pause the clock may have moved far, so the check is made without waiting for
// Update's next turn.
void ListenerManager::OnApplicationPause(bool paused) {
    if (!paused) ResyncSpinTimer();
}

void ListenerManager::ResyncSpinTimer() {
    SpinSave* save = spinSave();
    if (!save) return;
    const bool pulledBack = save->TrustClock();
    if (pulledBack) LoadedRecord()->MarkChanged();
    if (!tweenSpin.IsActive())
        CheckSpinTimer();
    else if (save->CanGetFree())
        tweenSpin.Complete();
    else if (pulledBack)  // a clock corrected after being set far ahead: the wait starts again from now
        CheckSpinTimer();
}
