#pragma once
#include "engine/object/Component.h"
#include "game/data/EventKey.h"

// Start-up timing for the benchmark: with PARAPET_STARTUP_TIMES set, logs the monotonic clock once the
// first frame has been presented and when every manager exists.
class StartupTimer : public engine::Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnLoadFinal(const EventKey::LoadFinal& e);
    static bool Enabled();

  private:
    int frames = 0;
};
