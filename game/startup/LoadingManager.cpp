/*
 * Opens the first real scene once two conditions hold: the minimum time has passed and the
 * managers are created. Whichever comes second triggers it. The timer callback checks the
 * GameManager's state, while LoadHome() checks the LoadFinal flag set by the timer. LoadScene()
 * ignores repeats once a request has been made.
 */
#include "game/startup/LoadingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/data/PlayerData.h"
#include "game/startup/GameManager.h"
#include "game/startup/SceneManagerLoad.h"

void LoadingManager::OnEnable() { EventDispatcher::AddListener(this, &LoadingManager::LoadHome); }

void LoadingManager::OnDisable() {
    EventDispatcher::RemoveListener(this, &LoadingManager::LoadHome);
    tween.Kill(false);
}

void LoadingManager::Start() {
    LoadFinal = false;
    const float configured = engine::PlayerPrefs::GetFloat(MIN_TIME_KEY, time);
    // A non-finite setting leaves the default in place; others are clamped, so 90 becomes 60 and
    // -3 becomes 0.
    if (std::isfinite(configured)) time = std::clamp(configured, 0.0f, MAX_TIME);
    startedAt = engine::Time::realtimeSinceStartup();
    engine::Handle<LoadingManager> self(this);
    tween = engine::Tweens::DelayedCall(
                time,
                [self] {
                    if (!self) return;
                    self->LoadFinal = true;
                    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
                    // If start-up is still running, nothing is loaded here; the later event
                    // reaches LoadHome(), which finds LoadFinal set.
                    if (gm && gm->State() == GameManager::States::Started)
                        self->LoadScene();
                    else
                        engine::Debug::Log("Load too long");
                },
                true)
                .SetTarget(this);
}

void LoadingManager::LoadHome(const EventKey::LoadFinal&) {
    if (LoadFinal) LoadScene();
}

std::string LoadingManager::ChooseScene() {
    DataManager* dm = DataManager::Current();
    if (!dm) return SceneManagerLoad::SCENE_GAME;
    if (dm->FirstOpen()) return SceneManagerLoad::SCENE_CONTINENTS;
    return dm->PlayerData().Level != 0 ? SceneManagerLoad::SCENE_HOME : SceneManagerLoad::SCENE_GAME;
}

void LoadingManager::LoadScene() {
    if (sceneRequested) return;
    SceneManagerLoad* loader = SceneManagerLoad::Instance();
    if (!loader) return;
    // Set after the loader check, so a call made without a loader does not block a later one.
    sceneRequested = true;
    loader->LoadSceneAsyn(ChooseScene());
}

float LoadingManager::Progress() const {
    float timePart = time > 0 ? (engine::Time::realtimeSinceStartup() - startedAt) / time : 1.0f;
    float loadPart = 1.0f;
    if (GameManager::HasInstance()) {
        GameManager* gm = GameManager::Instance();
        int n = static_cast<int>(gm->managers.size());
        loadPart = gm->State() == GameManager::States::Started ? 1.0f
                   : n > 0 ? static_cast<float>(gm->CreatedCount()) / static_cast<float>(n)
                           : 0.0f;
    }
    // With time 7, 3.5 seconds waited gives 0.5 and 1 of 4 managers gives 0.25, so the bar shows
    // 0.25.
    return std::clamp(std::min(timePart, loadPart), 0.0f, 1.0f);
}
