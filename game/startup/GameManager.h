#pragma once
#include <vector>

#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

// The start-up driver: survives every scene change, sets the frame rate and touch mode, creates the
// long-lived managers from templates one per frame, then publishes the load-finished event.
class GameManager : public Singleton<GameManager> {
  public:
    enum class States { None = 0, Loaded = 1, Started = 2, Quiting = 3 };

    int targetFrameRate = 60;
    bool multiTouchEnabled = false;
    std::vector<engine::Handle<engine::GameObject>> managers;

    States State() const { return state; }
    // Managers created so far (for the loading bar).
    int CreatedCount() const { return created; }

    void OnAwake() override;
    void Start() override;

  private:
    engine::Routine StartUp();
    States state = States::None;
    int created = 0;
};
