#pragma once
#include <vector>

#include "engine/tween/Tween.h"
#include "game/core/EventSubscription.h"
#include "game/core/Singleton.h"
#include "game/data/EventKey.h"

class QuestMSave;
class SpinSave;

// The run-long listener behind the meta game: routes every quest event to the quests it advances and
// keeps the lucky wheel's free-spin timer. It holds no data of its own; both records live in the player
// record and are read through it each time.
class ListenerManager : public Singleton<ListenerManager> {
  public:
    // The player's quest and spin records; nullptr while no player record is loaded.
    static QuestMSave* questMSave();
    static SpinSave* spinSave();

    void OnEnable() override;
    void OnDisable() override;

    // Quests: adds the event's amount to every live quest of its kind.
    void HandleQuetEvent(const EventKey::QuestEvent& e);

    // Free-spin timer of the lucky wheel: runs once before the first frame and on every SpinChange.
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void HandleSpinChange(const EventKey::SpinChange& e);
    void CheckSpinTimer();
    bool SpinTimerRunning() const { return tweenSpin.IsActive(); }

  private:
    // Ended on disabling, and with this component at the latest.
    std::vector<EventSubscription> listening;
    void ResyncSpinTimer();
    engine::TweenHandle tweenSpin;
    float nextSpinCheck = 0;
};
