#pragma once
#include "engine/tween/TweenManager.h"
#include "game/core/Singleton.h"
#include "game/data/EventKey.h"

// The opening loading screen: waits for both the minimum time and the load-finished event, then picks
// the first real scene.
class LoadingManager : public Singleton<LoadingManager> {
  public:
    // Settings key a build can use to shorten (or lengthen) the minimum loading time, in seconds.
    static constexpr const char* MIN_TIME_KEY = "LoadingMinSeconds";
    static constexpr float MAX_TIME = 60;

    float time = 7;
    engine::TweenHandle tween;
    bool LoadFinal = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void LoadHome(const EventKey::LoadFinal& e);
    void LoadScene();
    // The scene LoadScene would open now.
    static std::string ChooseScene();
    // 0..1 for the loading bar: managers created and time waited, whichever is behind.
    float Progress() const;

  private:
    float startedAt = 0;
    bool sceneRequested = false;
};
