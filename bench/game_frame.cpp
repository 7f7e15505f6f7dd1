// The real "Game" scene on the largest campaign level at 1080x1920, reached as the game reaches it: the
// "Logo" scene's driver creates every manager (sound on SDL_mixer's dummy device, the SDK stand-ins
// ticking), then the scene change the Home start button makes. The hero keeps fighting and moving.
// Prints our CPU per frame with SDL's rasterizer stubbed and the full software-rendered frame, median
// and p99 of each, draw calls per frame and the texture uploads of the steady frames: after the level has
// been won once, with the frames an interstitial covers counted apart.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/RasterStub.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/actors/HeroMain.h"
#include "game/data/DataManager.h"
#include "game/input/InputHero.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelGame.h"
#include "game/level/Room.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/VictoryFrame.h"
#include "game/startup/GameManager.h"
#include "game/startup/SceneManagerLoad.h"
#include "sdk/AdOverlay.h"
#include "sdk/Sdk.h"

namespace {

constexpr int kWarmFrames = 600, kFrames = 2000, kMostWarmFrames = 60000;
int wins = 0, largestLevel = 0;
bool wasWon = false;

// The counter whose template has the most rooms.
int LargestLevelCounter(DataManager& data) {
    int best = 0;
    size_t rooms = 0;
    for (const auto& handle : data.LstLevelGame()) {
        const LevelGame* level = handle.Get();
        if (level && level->LstRoom().size() > rooms) {
            rooms = level->LstRoom().size();
            best = level->Level() - 1;
        }
    }
    std::printf("largest level: counter %d, %zu rooms\n", best, rooms);
    return best;
}

// After a win the victory screen's next-level button, with the player's level set back to the largest.
void PlayAgain() {
    VictoryFrame* victory = engine::FindObjectOfType<VictoryFrame>();
    if (!victory || !victory->gameObject()->activeInHierarchy()) return;
    if (DataManager* data = DataManager::Current()) data->PlayerData().Level = largestLevel;
    victory->Btn_NextLevel();
}

// One decision whenever the hero waits: fight what is in its room, else go to an unlocked neighbour;
// a lost attempt is revived, a won one played again.
void Drive() {
    GamePlayManager* play = GamePlayManager::Current();
    HeroMain* hero = play ? play->Hero() : nullptr;
    InputHero* input = engine::FindObjectOfType<InputHero>();
    if (!hero || !hero->Room() || !input) return;
    const bool won = hero->STTHero() == HeroMain::Status::WIN;
    wins += won && !wasWon;
    wasWon = won;
    if (hero->STTHero() == HeroMain::Status::DIE) return play->Revive(true);
    if (won) return PlayAgain();
    if (hero->STTHero() != HeroMain::Status::IDLE) return;
    Room* here = hero->Room();
    if (here->CharFace()) return hero->HandleFloor();
    std::vector<Room*> options;
    for (Direction d : {Direction::RIGHT, Direction::LEFT, Direction::TOP, Direction::BOT}) {
        Room* next = play->CurrentLevel()->GetRoomByRoomAndDirection(here, d);
        if (next && next->IsUnLock()) options.push_back(next);
    }
    if (options.empty()) return;
    input->MoveOtherRoom(
        options[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(options.size())))],
        WayInRoom::CLICK);
}

void Frame() {
    engine::Application::PumpEvents();
    Drive();
    engine::Runtime::Frame(engine::Time::VIRTUAL_FRAME);
    engine::Application::Present();
}

bool StepUntil(bool (*done)(), int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

bool InGame() {
    return engine::SceneManager::GetActiveScene().name == SceneManagerLoad::SCENE_GAME &&
           GamePlayManager::Current() && !SceneManagerLoad::Instance()->IsChanging();
}

// An interstitial covers the scene with the network's creative: its pictures are not the game's.
bool AdOnScreen() {
    const sdk::AdOverlay* overlay = sdk::AdOverlay::Current();
    const engine::GameObject* panel = overlay ? overlay->adPanel.Get() : nullptr;
    return panel && panel->activeInHierarchy();
}

struct Figures {
    std::vector<double> ms;
    std::vector<int> calls;
    uint64_t uploads = 0, adUploads = 0;
    int framesWithUpload = 0, adFrames = 0;
};

Figures Measure(bool stubbed) {
    RasterStub::on = stubbed;
    Figures f;
    f.ms.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const uint64_t before = engine::Texture::uploads();
        const bool adBefore = AdOnScreen();
        const auto t0 = std::chrono::steady_clock::now();
        Frame();
        f.ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        f.calls.push_back(engine::Graphics::batch().drawCalls());
        const uint64_t made = engine::Texture::uploads() - before;
        if (adBefore || AdOnScreen()) {
            f.adUploads += made;
            ++f.adFrames;
            continue;
        }
        f.uploads += made;
        f.framesWithUpload += made > 0;
    }
    RasterStub::on = false;
    return f;
}

template <class T>
T At(std::vector<T> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? T{}
                     : v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

void Report(benchmark::State& state, const char* name, const Figures& f) {
    const double median = At(f.ms, 0.5), p99 = At(f.ms, 0.99);
    state.counters[std::string(name) + "_median_ms"] = median;
    state.counters[std::string(name) + "_p99_ms"] = p99;
    std::printf(
        "%s over %d frames: median %.3f ms, p99 %.3f ms, max %.3f ms; draw calls median %d, max %d; "
        "texture uploads %llu in %d frames (and %llu in the %d frames an interstitial covered)\n",
        name, kFrames, median, p99, At(f.ms, 1.0), At(f.calls, 0.5), At(f.calls, 1.0),
        static_cast<unsigned long long>(f.uploads), f.framesWithUpload,
        static_cast<unsigned long long>(f.adUploads), f.adFrames);
}

bool Start() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Debug::SetMinimumEchoLevel(engine::LogLevel::ERROR);  // errors still show
    char dir[] = "/tmp/parapet-bench-game-frame-XXXXXX";
    if (!mkdtemp(dir)) return false;
    engine::DataFolder::Set(dir);
    engine::FileWriter::SetBackground(true);
    engine::Time::SetVirtualClock(true);
    engine::Random::Seed(3);
    engine::ApplicationOptions options;
    options.width = 1080;
    options.height = 1920;
    options.headless = true;
    options.vsync = false;
    options.targetFrameRate = 0;
    if (!engine::Application::Init(options)) return false;
    engine::Application::InstallHooks();
    engine::InputSystem::Install();
    engine::AudioSystem::Init(true);
    sdk::SdkOptions sdkOptions;
    sdkOptions.virtualTime = true;
    sdkOptions.headless = true;
    sdkOptions.overlay = true;
    sdk::Sdk::Init(sdkOptions);
    engine::Runtime::AddHook(engine::FramePhase::PRE_FRAME,
                             [] { sdk::Sdk::Tick(engine::Time::unscaledDeltaTime()); });
    RegisterGameScenes();
    engine::SceneManager::LoadScene(SceneManagerLoad::SCENE_LOGO);
    return true;
}

void BM_GameFrame(benchmark::State& state) {
    if (!Start()) return state.SkipWithError("no display");
    const auto dataDir = engine::DataFolder::Get();
    const bool started = StepUntil(
        [] {
            return GameManager::HasInstance() &&
                   GameManager::Instance()->State() == GameManager::States::Started;
        },
        600);
    DataManager* data = DataManager::Current();
    if (!started || !data) return state.SkipWithError("the managers did not start");
    largestLevel = LargestLevelCounter(*data);
    data->PlayerData().Level = largestLevel;
    data->PlayerData().ShowCreative = true;
    SceneManagerLoad::Instance()->LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
    if (!StepUntil(InGame, 600)) return state.SkipWithError("the Game scene did not open");
    std::printf("audio device: %s\n", engine::AudioSystem::silent() ? "none (silent backend)" : "SDL_mixer");
    // Steady play: the level has been won once (every effect, label and zoom it shows has been seen),
    // then a few seconds more.
    RasterStub::on = true;  // no pixels needed to get there
    for (int i = 0; i < kMostWarmFrames && wins == 0; ++i) Frame();
    for (int i = 0; i < kWarmFrames; ++i) Frame();
    RasterStub::on = false;
    std::printf("warmed up over %d frames, %d win(s)\n", engine::Time::frameCount(), wins);
    Figures ours, full;
    for (auto _ : state) {
        ours = Measure(true);
        full = Measure(false);
    }
    Report(state, "our CPU (rasterizer stubbed)", ours);
    Report(state, "full frame (software rasterizer)", full);
    std::printf("live textures %d (%zu atlas pages), %.1f MB of texels\n", engine::Texture::liveCount(),
                engine::ArtCache::pages(),
                static_cast<double>(engine::Texture::liveBytes()) / (1024.0 * 1024.0));
    // One line for the figures table of `make bench`.
    std::printf(
        "FIGURES game_cpu_median_ms=%.3f game_cpu_p99_ms=%.3f game_full_median_ms=%.3f "
        "game_full_p99_ms=%.3f draw_calls_median=%d steady_uploads=%llu steady_upload_frames=%d "
        "steady_frames=%d ad_uploads=%llu texture_mb=%.1f textures=%d\n",
        At(ours.ms, 0.5), At(ours.ms, 0.99), At(full.ms, 0.5), At(full.ms, 0.99), At(ours.calls, 0.5),
        static_cast<unsigned long long>(ours.uploads + full.uploads),
        ours.framesWithUpload + full.framesWithUpload, 2 * kFrames - ours.adFrames - full.adFrames,
        static_cast<unsigned long long>(ours.adUploads + full.adUploads),
        static_cast<double>(engine::Texture::liveBytes()) / (1024.0 * 1024.0), engine::Texture::liveCount());
    state.counters["draw_calls_median"] = At(ours.calls, 0.5);
    state.counters["steady_uploads"] = static_cast<double>(ours.uploads + full.uploads);
    engine::Runtime::BroadcastApplicationQuit();
    engine::Runtime::Reset();
    sdk::Sdk::Shutdown();
    engine::Resources::Clear();
    engine::AudioSystem::Shutdown();
    engine::Application::Shutdown();
    engine::FileWriter::SetBackground(false);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_GameFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
