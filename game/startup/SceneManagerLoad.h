#pragma once
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/Singleton.h"

// Every scene change goes through here: a fade to black, the asynchronous load behind a full-screen
// background, then the fade is removed once the new scene is active.
class SceneManagerLoad : public Singleton<SceneManagerLoad> {
  public:
    static constexpr const char* SCENE_LOGO = "Logo";
    static constexpr const char* SCENE_HOME = "Home";
    static constexpr const char* SCENE_GAME = "Game";
    static constexpr const char* SCENE_CONTINENTS = "Continents";

    engine::Handle<engine::Image> fade;
    engine::Handle<engine::GameObject> background;
    float timeDelay = 0.5f;
    static constexpr float FADE_IN_SECONDS = 0.3f;

    void Awake() override;
    void OnDisable() override;

    // The two callbacks are accepted and ignored, as every caller passes none.
    void LoadSceneAsyn(const std::string& sceneName, std::function<void()> onFadeIn = nullptr,
                       std::function<void()> onFadeOut = nullptr);
    void SetFadeState(bool enabled);
    void SetBackgroundState(bool show);
    void TurnOffFade();
    bool IsChanging() const { return changing; }

  private:
    engine::Routine Watch(std::string sceneName);
    void FadeIn();
    engine::TweenHandle fadeTween;
    bool changing = false;
};
