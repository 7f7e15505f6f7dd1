#include "app/Autoplay.h"

#include <cstdio>
#include <sstream>

#include "engine/io/Resources.h"
#include "engine/object/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/HeroMain.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerData.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelGame.h"
#include "game/screens/VictoryFrame.h"
#include "sdk/AdMediation.h"
#include "tools/levels/CharCatalog.h"
#include "tools/levels/LevelModel.h"
#include "tools/levels/LevelRules.h"
#include "tools/levels/LevelSolver.h"

namespace {
// A level that takes longer than this in game time is stuck.
constexpr float LEVEL_LIMIT = 300.0f;

float Now() { return engine::Time::unscaledTime(); }

int LevelCounter() {
    DataManager* dm = DataManager::Current();
    return dm ? dm->PlayerData().Level : -1;
}

bool HeroIdle() {
    HeroMain* hero = GamePlayManager::CurrentHero();
    return hero && hero->STTHero() == HeroMain::Status::IDLE;
}

bool InGame() { return engine::SceneManager::GetActiveScene().name == "Game" && GamePlayManager::Current(); }

bool Usable(engine::Button* b) { return b && b->isActiveAndEnabled() && b->interactable(); }

// The button that goes on: "next level" once it shows; on the first wins only the free claim exists.
engine::Button* NextLevelButton() {
    for (VictoryFrame* v : engine::FindObjectsOfType<VictoryFrame>()) {
        if (!v->IsShown()) continue;
        if (Usable(v->btn_BtnNextLevel.Get())) return v->btn_BtnNextLevel.Get();
        if (!v->showNormal && Usable(v->btn_Ads.Get())) return v->btn_Ads.Get();
    }
    return nullptr;
}

engine::Vec2 ScreenCentre(engine::Component* c) {
    auto* rt = dynamic_cast<engine::RectTransform*>(c->transform());
    if (!rt) return c->transform()->position().xy();
    engine::Vec3 corners[4];
    rt->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}
}  // namespace

Autoplay::Autoplay(int levels) : wanted(levels) { phaseSince = Now(); }

bool Autoplay::Tick() {
    switch (phase) {
        case Phase::WAIT_LEVEL:
            // Playable once the hero has stood idle for a second with nothing over the board.
            if (!InGame() || !HeroIdle() || engine::SceneManager::IsLoading() || NextLevelButton() ||
                sdk::AdMediation::CurrentAd()) {
                idleSince = Now();
            } else if (Now() - idleSince >= 1.0f) {
                if (!StartLevel()) return false;
            }
            if (phase == Phase::WAIT_LEVEL && Now() - phaseSince > LEVEL_LIMIT) {
                startedAt = phaseSince;
                Fail("the level never became playable");
            }
            break;
        case Phase::PLAY:
            // An advertisement may come up after a cleared room; a finger waits until it has gone.
            if (sdk::AdMediation::CurrentAd()) {
                adSeenAt = Now();
                break;
            }
            if (Now() - adSeenAt < 0.5f) break;
            runner->Tick();
            if (HeroMain* hero = GamePlayManager::CurrentHero(); hero && hero->STTHero() == HeroMain::Status::DIE) {
                Fail("lost");
            } else if (runner->finished()) {
                phase = Phase::WAIT_VICTORY;
                phaseSince = Now();
            }
            break;
        case Phase::WAIT_VICTORY:
            if (engine::Button* b = sdk::AdMediation::CurrentAd() ? nullptr : NextLevelButton()) {
                // An advertisement on screen covers the buttons; tap once it has closed and the screen's
                // show motion has settled (the button holds still for half a second).
                engine::Vec2 c = ScreenCentre(b);
                if (engine::Vec2::Distance(c, lastButtonCentre) > 0.5f) {
                    lastButtonCentre = c;
                    stillSince = Now();
                } else if (Now() - stillSince >= 0.5f) {
                    tap = engine::ScriptSteps::Tap(c);
                    phase = Phase::WAIT_NEXT;
                    phaseSince = Now();
                }
            } else if (Now() - phaseSince > 30) {
                Fail("no victory screen after the last move");
            }
            break;
        case Phase::WAIT_NEXT:
            if (tap && tap()) tap = nullptr;
            // The counter rises at the win; the next level is there once the victory screen has gone.
            if (!tap && LevelCounter() > levelCounter && !NextLevelButton()) Finish();
            else if (Now() - phaseSince > 30) Fail("the next level did not start");
            break;
        case Phase::DONE: return false;
    }
    if (phase != Phase::DONE && phase != Phase::WAIT_LEVEL && Now() - startedAt > LEVEL_LIMIT) Fail("timed out");
    return phase != Phase::DONE;
}

bool Autoplay::StartLevel() {
    GamePlayManager* gpm = GamePlayManager::Current();
    LevelGame* level = gpm->CurrentLevel();
    if (!level) {
        Fail("no level loaded");
        return false;
    }
    levelCounter = LevelCounter();
    levelNumber = level->level;
    char file[64];
    std::snprintf(file, sizeof file, "LevelGames/%03d.json", levelNumber);
    std::string error;
    auto model = levels::LevelModel::Load(engine::Resources::AssetPath(file), error);
    if (!model) {
        Fail("cannot read " + std::string(file) + ": " + error);
        return false;
    }
    levels::CharCatalog catalog = levels::CharCatalog::Default();
    catalog.LoadFrom(engine::Resources::AssetPath("Chars"));
    levels::LevelRules rules(*model, catalog);
    levels::LevelSolver solver(rules);
    levels::SolveResult result = solver.Solve();
    if (!result.solvable) {
        Fail("the solver finds no winning line");
        return false;
    }
    // Each move through the pointer path: a drag to another room, a tap on the hero's own room.
    std::ostringstream script;
    int heroRoom = rules.HeroRoom();
    for (int room : result.line) {
        const levels::RoomInfo& info = rules.Rooms()[static_cast<size_t>(room)];
        script << (room == heroRoom ? "tap-room " : "drag-hero ") << info.x << " " << info.y << "\nwait-idle\n";
        heroRoom = room;
    }
    moves = static_cast<int>(result.line.size());
    runner = std::make_unique<engine::ScriptRunner>();
    engine::ScriptRunner::Callbacks callbacks;
    callbacks.quit = [](int) {};  // the end of a level's moves is not the end of the run
    runner->SetCallbacks(callbacks);
    if (!runner->LoadText(script.str(), "autoplay")) {
        Fail("the moves did not parse");
        return false;
    }
    startedAt = Now();
    phase = Phase::PLAY;
    return true;
}

void Autoplay::Fail(const std::string& why) {
    HeroMain* hero = GamePlayManager::CurrentHero();
    std::printf("level %d: not won (%s) after %.1f s of game time [scene %s, level counter %d, hero %d]\n",
                levelNumber, why.c_str(), Now() - startedAt, engine::SceneManager::GetActiveScene().name.c_str(),
                LevelCounter(), hero ? static_cast<int>(hero->STTHero()) : -1);
    std::fflush(stdout);
    failed = true;
    phase = Phase::DONE;
}

void Autoplay::Finish() {
    float took = Now() - startedAt;
    totalGameTime += took;
    ++won;
    std::printf("level %d: won in %d moves, %.1f s of game time\n", levelNumber, moves, took);
    std::fflush(stdout);
    phase = won >= wanted ? Phase::DONE : Phase::WAIT_LEVEL;
    phaseSince = Now();
}

void Autoplay::PrintSummary() const {
    std::printf("autoplay: %d of %d levels won, %.1f s of game time%s\n", won, wanted, totalGameTime,
                failed ? " (stopped at a failure)" : "");
}
