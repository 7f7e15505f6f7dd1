/*
 * Runs a scene change as a chain: LoadSceneAsyn() fades the image to black, the tween's completion
 * raises the background and starts the load, Watch() waits for the scene to become active, and
 * FadeIn() clears the black. Both fades share fadeTween, so starting one kills the other. Without
 * a fade image the load starts at once.
 */
#include "game/startup/SceneManagerLoad.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/services/GameEvent.h"
#include "game/services/GameServices.h"

using engine::Color;

void SceneManagerLoad::Awake() {
    Singleton<SceneManagerLoad>::Awake();
    SetFadeState(false);
    SetBackgroundState(true);
}

void SceneManagerLoad::OnDisable() { fadeTween.Kill(false); }

void SceneManagerLoad::SetFadeState(bool enabled) {
    if (engine::Image* img = fade.Get()) img->SetEnabled(enabled);
}

void SceneManagerLoad::SetBackgroundState(bool show) {
    if (engine::GameObject* bg = background.Get()) bg->SetActive(show);
}

// Resetting the colour to transparent black makes the next fade to black start from alpha 0.
void SceneManagerLoad::TurnOffFade() {
    if (engine::Image* img = fade.Get()) {
        img->gameObject()->SetActive(false);
        img->SetColor(Color(0, 0, 0, 0));
    }
}

void SceneManagerLoad::LoadSceneAsyn(const std::string& sceneName, std::function<void()>,
                                     std::function<void()>) {
    GameServices::LogEvent(GameEvent::Create("user_interact").Add("position", sceneName));
    engine::Debug::Log("[LoadSceneAsyn] start load scene");
    changing = true;
    engine::Handle<SceneManagerLoad> self(this);
    // Captures a handle and a copy of the name because it may run half a second later, when this
    // object or the caller's string may be gone.
    auto startLoad = [self, sceneName] {
        if (!self) return;
        self->SetBackgroundState(true);
        engine::SceneManager::LoadSceneAsync(sceneName);
        self->StartRoutine(self->Watch(sceneName));
    };
    engine::Image* img = fade.Get();
    if (!img) {
        startLoad();
        return;
    }
    // The fade image is switched off at creation; the fade to black must be seen, so it is switched on.
    img->SetEnabled(true);
    img->gameObject()->SetActive(true);
    fadeTween.Kill(false);
    engine::Handle<engine::Image> h(img);
    fadeTween = engine::Tweens::To<Color>([h] { return h ? h->color : Color::Clear(); },
                                          [h](const Color& c) {
                                              if (h) h->SetColor(c);
                                          },
                                          Color(0, 0, 0, 1), 0.5f)
                    .SetTarget(img)
                    .SetUpdate(true)
                    .OnComplete(startLoad);
}

// The name is taken by value so that it lives in the routine's frame across the waits.
engine::Routine SceneManagerLoad::Watch(std::string sceneName) {
    // Keeps the background up for at least timeDelay, even when the load finishes sooner.
    co_await engine::Seconds{timeDelay};
    co_await engine::Until{[sceneName] { return engine::SceneManager::GetActiveScene().name == sceneName; }};
    SetBackgroundState(false);
    // Cleared before the fade-in, so IsChanging() is already false while the black is still
    // lifting.
    changing = false;
    engine::Debug::Log("[LoadSceneAsyn] finish load scene");
    FadeIn();
}

// The new scene comes up out of the black instead of cutting in.
void SceneManagerLoad::FadeIn() {
    engine::Image* img = fade.Get();
    if (!img) return;
    fadeTween.Kill(false);
    engine::Handle<engine::Image> h(img);
    engine::Handle<SceneManagerLoad> self(this);
    fadeTween = engine::Tweens::To<Color>([h] { return h ? h->color : Color::Clear(); },
                                          [h](const Color& c) {
                                              if (h) h->SetColor(c);
                                          },
                                          Color(0, 0, 0, 0), FADE_IN_SECONDS)
                    .SetTarget(img)
                    .SetUpdate(true)
                    .OnComplete([self] {
                        if (self) self->TurnOffFade();
                    });
}
