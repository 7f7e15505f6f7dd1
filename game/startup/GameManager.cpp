/*
 * Instantiates the listed templates as children of this object over successive frames, then
 * reports completion through both the state and an event. A missing template is logged but not
 * counted, so CreatedCount() can end below the size of the list.
 */
#include "game/startup/GameManager.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"

void GameManager::OnAwake() {
    Singleton<GameManager>::OnAwake();
    engine::DontDestroyOnLoad(gameObject());
    engine::Application::SetTargetFrameRate(targetFrameRate);
    engine::Input::SetMultiTouchEnabled(multiTouchEnabled);
}

void GameManager::Start() { StartRoutine(StartUp()); }

engine::Routine GameManager::StartUp() {
    state = States::Loaded;
    co_await engine::NextFrame{};
    for (auto& tmpl : managers) {
        if (engine::GameObject* t = tmpl.Get()) {
            engine::Instantiate(t, transform());
            ++created;
        } else {
            engine::Debug::LogWarning("[GameManager] a manager template is missing");
        }
        co_await engine::NextFrame{};
    }
    // Set before the dispatch, so a listener that reads State() already sees Started.
    state = States::Started;
    EventDispatcher::Dispatch(EventKey::LoadFinal{});
}
