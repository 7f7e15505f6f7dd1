// Frame CPU time of the "Game" scene on the largest campaign level, headless software rendering at
// 1080x1920, while the hero keeps fighting and moving. Prints the median and p99 of 2,000 frames and
// the peak resident set size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/loop/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/actors/HeroMain.h"
#include "game/actors/PlayCast.h"
#include "game/data/DataManager.h"
#include "game/data/GameResources.h"
#include "game/input/InputHero.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelGame.h"
#include "game/level/Room.h"
#include "game/scenes/GameScene.h"

namespace {

constexpr int kFrames = 2000;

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

// One decision whenever the hero waits: fight what is in its room, else go to an unlocked neighbour;
// a lost attempt is revived, a won one replayed.
void Drive(InputHero& input) {
    GamePlayManager* play = GamePlayManager::Current();
    HeroMain* hero = play ? play->Hero() : nullptr;
    if (!hero || !hero->Room()) return;
    if (hero->STTHero() == HeroMain::Status::DIE) return play->Revive(true);
    if (hero->STTHero() == HeroMain::Status::WIN) return play->Replay();
    if (hero->STTHero() != HeroMain::Status::IDLE) return;
    Room* here = hero->Room();
    if (here->CharFace()) return hero->HandleFloor();
    std::vector<Room*> options;
    for (Direction d : {Direction::RIGHT, Direction::LEFT, Direction::TOP, Direction::BOT}) {
        Room* next = play->CurrentLevel()->GetRoomByRoomAndDirection(here, d);
        if (next && next->IsUnLock()) options.push_back(next);
    }
    if (options.empty()) return;
    input.MoveOtherRoom(
        options[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(options.size())))],
        WayInRoom::CLICK);
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_GameFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "parapet-bench-game-frame";
    std::filesystem::remove_all(dir);
    engine::DataFolder::Set(dir);
    engine::Time::SetVirtualClock(true);
    engine::Random::Seed(3);
    engine::ApplicationOptions options;
    options.width = 1080;
    options.height = 1920;
    options.headless = true;
    options.vsync = false;
    options.targetFrameRate = 0;
    if (!engine::Application::Init(options)) {
        state.SkipWithError("no display");
        return;
    }
    engine::Application::InstallHooks();
    RegisterGameScene();
    engine::GameObject* dataGo = engine::GameObject::Create("DataManager");
    engine::DontDestroyOnLoad(dataGo);
    auto* data = dataGo->AddComponent<DataManager>();
    data->Initialize();
    data->PlayerData().Level = LargestLevelCounter(*data);
    data->PlayerData().ShowCreative = true;
    engine::SceneManager::LoadScene(GameScene::NAME);
    engine::Runtime::Step(4);
    InputHero* input = engine::FindObjectOfType<InputHero>();
    std::vector<double> ms;
    ms.reserve(kFrames);
    for (auto _ : state) {
        ms.clear();
        for (int i = 0; i < kFrames; ++i) {
            engine::Application::PumpEvents();
            if (input) Drive(*input);
            const auto t0 = std::chrono::steady_clock::now();
            engine::Runtime::Frame(engine::Time::VIRTUAL_FRAME);
            engine::Application::Present();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    const long rss = PeakRssKb();
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["peak_rss_MB"] = static_cast<double>(rss) / 1024.0;
    std::printf("game frame over %d frames: median %.3f ms, p99 %.3f ms, max %.3f ms, peak RSS %.1f MB\n",
                kFrames, median, p99, ms.back(), static_cast<double>(rss) / 1024.0);
    engine::Runtime::Reset();
    engine::Resources::Clear();
    engine::Application::Shutdown();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
