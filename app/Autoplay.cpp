#include "app/Autoplay.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/io/Resources.h"
#include "engine/object/Instantiate.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerData.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelCatalog.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelGameSave.h"
#include "game/rules/CharCatalog.h"
#include "game/rules/LevelModel.h"
#include "game/rules/LevelRules.h"
#include "game/rules/LevelSolver.h"
#include "game/scenes/BoardCheck.h"
#include "game/scenes/PlayScriptCommands.h"
#include "game/screens/FrameManager.h"
#include "game/screens/HomeFrame.h"
#include "game/screens/RateFrame.h"
#include "game/screens/RateFrameFake.h"
#include "game/screens/VictoryFrame.h"
#include "sdk/AdMediation.h"
#include "tools/levels/SavedAttempt.h"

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

// The scene's open frame of a type, from its frame manager.
template <class F>
F* Open() {
    return FrameManager::HasInstance() ? FrameManager::Instance()->OpenFrame<F>() : nullptr;
}

// The close button of a rating prompt over the victory screen, when one is open.
engine::Button* RatePromptClose() {
    if (RateFrame* r = Open<RateFrame>(); r && r->IsShown() && Usable(r->btn_Submit.Get()))
        return r->btn_Submit.Get();
    if (RateFrameFake* r = Open<RateFrameFake>(); r && r->IsShown() && Usable(r->btn_NotNow.Get()))
        return r->btn_NotNow.Get();
    return nullptr;
}

// The button that goes on: "next level" once it shows; on the first wins only the free claim exists.
engine::Button* NextLevelButton() {
    VictoryFrame* v = Open<VictoryFrame>();
    if (!v || !v->IsShown()) return nullptr;
    if (Usable(v->btn_BtnNextLevel.Get())) return v->btn_BtnNextLevel.Get();
    if (!v->showNormal && Usable(v->btn_Ads.Get())) return v->btn_Ads.Get();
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

Autoplay::Autoplay(int levels, bool check, std::string shots)
    : wanted(levels), checkBoard(check), shotDir(std::move(shots)) {
    phaseSince = Now();
}

void Autoplay::CheckBoard() {
    ++boardChecks;
    for (const std::string& problem : BoardCheck::Problems()) {
        ++boardProblems;
        std::printf("board check: level %d before move %zu: %s\n", levelNumber, nextMove + 1,
                    problem.c_str());
    }
    std::fflush(stdout);
}

void Autoplay::Shot(const std::string& what) {
    if (shotDir.empty()) return;
    char name[96];
    std::snprintf(name, sizeof name, "level-%03d-%s.png", levelNumber, what.c_str());
    engine::Application::RequestScreenshot(std::filesystem::path(shotDir) / name);
}

bool Autoplay::Tick() {
    switch (phase) {
        case Phase::WAIT_LEVEL:
            // A save with levels behind it opens Home: its Play button starts the level shown.
            if (tap) {
                if (tap()) tap = nullptr;
            } else if (engine::SceneManager::GetActiveScene().name == "Home" &&
                       !sdk::AdMediation::CurrentAd()) {
                HomeFrame* home = Open<HomeFrame>();
                if (home && Usable(home->btn_Play.Get())) TapWhenStill(home->btn_Play.Get());
            }
            // The opening view of the whole castle, a second in.
            if (HeroMain* hero = InGame() ? GamePlayManager::CurrentHero() : nullptr;
                hero && hero->STTHero() == HeroMain::Status::HELLO) {
                if (helloSince < 0) helloSince = Now();
                if (!introShot && Now() - helloSince >= 1.0f) {
                    if (LevelGame* level = GamePlayManager::Current()->CurrentLevel())
                        levelNumber = level->level;
                    Shot("opening");
                    introShot = true;
                }
            }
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
            if (HeroMain* hero = GamePlayManager::CurrentHero();
                hero && hero->STTHero() == HeroMain::Status::DIE) {
                Fail("lost");
            } else if (hero && hero->STTHero() == HeroMain::Status::WIN) {
                phase = Phase::WAIT_VICTORY;
                phaseSince = Now();
            } else if (!StepMoves()) {
                Fail("the moves ran out before a win");
            }
            break;
        case Phase::WAIT_VICTORY:
            // An advertisement on screen covers the buttons; tap once it has closed. A rating prompt is
            // closed first.
            if (tap) {
                if (tap()) tap = nullptr;
            } else if (engine::Button* close = sdk::AdMediation::CurrentAd() ? nullptr : RatePromptClose()) {
                TapWhenStill(close);
            } else if (engine::Button* b = sdk::AdMediation::CurrentAd() ? nullptr : NextLevelButton()) {
                if (TapWhenStill(b)) {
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
            if (!tap && LevelCounter() > levelCounter && !NextLevelButton())
                Finish();
            else if (Now() - phaseSince > 30)
                Fail("the next level did not start");
            break;
        case Phase::DONE:
            return false;
    }
    if (phase != Phase::DONE && phase != Phase::WAIT_LEVEL && Now() - startedAt > LEVEL_LIMIT)
        Fail("timed out");
    return phase != Phase::DONE;
}

// Taps a button once the screen's show motion has settled: it holds still for half a second.
bool Autoplay::TapWhenStill(engine::Button* b) {
    engine::Vec2 c = ScreenCentre(b);
    if (engine::Vec2::Distance(c, lastButtonCentre) > 0.5f) {
        lastButtonCentre = c;
        stillSince = Now();
        return false;
    }
    if (Now() - stillSince < 0.5f) return false;
    tap = engine::ScriptSteps::Tap(c);
    lastButtonCentre = {-1, -1};
    return true;
}

// The camera has held its place and size for a quarter second: screen points of rooms are final.
bool Autoplay::CameraSettled() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return true;
    engine::Vec3 now = cam->transform()->position();
    now.z = cam->orthographicSize;
    if (engine::Vec3::Distance(now, lastCamera) > 1e-4f) {
        lastCamera = now;
        cameraStillSince = Now();
        return false;
    }
    return Now() - cameraStillSince >= 0.25f;
}

// One finger move at a time: wait for the hero to stand idle, nothing over the board and the camera at
// rest, then move; the next one waits for the hero to have taken the move up.
bool Autoplay::StepMoves() {
    if (step) {
        if (step()) {
            step = nullptr;
            stepEndedAt = Now();
        }
        return true;
    }
    if (sdk::AdMediation::CurrentAd()) {
        adSeenAt = Now();
        return true;
    }
    const bool settled = HeroIdle() && Now() - adSeenAt >= 0.5f && CameraSettled();
    // After a move, give the hero a moment to leave IDLE before judging it settled again.
    if (stepEndedAt >= 0 && Now() - stepEndedAt < 0.3f) return true;
    if (!settled) return true;
    if (nextMove >= line.size()) return Now() - stepEndedAt < 5.0f;
    if (checkBoard) CheckBoard();
    if (nextMove < 2) Shot("move-" + std::to_string(nextMove + 1));
    step = PlayScriptCommands::MoveTo(line[nextMove].x, line[nextMove].y);
    ++nextMove;
    return true;
}

levels::HeroState Autoplay::CurrentState(const levels::LevelRules& rules) const {
    GamePlayManager* gpm = GamePlayManager::Current();
    // The level as the game would save it now; the record itself is left as it was.
    const LevelGameSave kept = gpm->LevelSave();
    gpm->CreateLevelSave();
    const std::string snapshot = gpm->LevelSave().ToJson().dump();
    gpm->LevelSave() = kept;
    std::string error;
    if (auto state = levels::SavedAttempt::Parse(rules, snapshot, error)) return *state;
    std::printf("level %d: the level's state is not one the solver knows (%s); solving from its start\n",
                levelNumber, error.c_str());
    return rules.Start();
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
    const levels::CharCatalog catalog = levels::GameCatalog(engine::Resources::AssetPath("Chars"));
    levels::LevelRules rules(*model, catalog);
    // A level resumed where it was left is solved from where it stands, not from the layout's start.
    const levels::HeroState start = CurrentState(rules);
    levels::LevelSolver solver(rules);
    levels::SolveResult result = solver.SolveFrom(start);
    if (!result.solvable) {
        Fail("the solver finds no winning line");
        return false;
    }
    line.clear();
    for (int room : result.line) {
        const levels::RoomInfo& info = rules.Rooms()[static_cast<size_t>(room)];
        line.push_back({info.x, info.y});
    }
    nextMove = 0;
    step = nullptr;
    stepEndedAt = -1;
    moves = static_cast<int>(line.size());
    startedAt = Now();
    phase = Phase::PLAY;
    return true;
}

void Autoplay::Fail(const std::string& why) {
    HeroMain* hero = GamePlayManager::CurrentHero();
    std::printf("level %d: not won (%s) after %.1f s of game time [scene %s, level counter %d, hero %d]\n",
                levelNumber, why.c_str(), Now() - startedAt,
                engine::SceneManager::GetActiveScene().name.c_str(), LevelCounter(),
                hero ? static_cast<int>(hero->STTHero()) : -1);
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
    introShot = false;
    helloSince = -1;
    phaseSince = Now();
}

void Autoplay::PrintSummary() const {
    std::printf("autoplay: %d of %d levels won, %.1f s of game time%s\n", won, wanted, totalGameTime,
                failed ? " (stopped at a failure)" : "");
    if (checkBoard) std::printf("board check: %d problems in %d idle moments\n", boardProblems, boardChecks);
}
