// The real "Game" scene on the campaign level with the most characters and kinds at 1080x1920, reached as
// the game reaches it: the "Logo" scene's driver creates every manager (sound on SDL_mixer's dummy device,
// the SDK stand-ins ticking), then the scene change the Home start button makes. The hero keeps fighting
// and moving. Frames alternate: one with only SDL's rasterizer stubbed (every clip rectangle one pixel:
// SDL still takes every call and its vertices, it fills almost nothing), timed as our CPU with its
// allocations counted, then one drawn in full, timed as the full frame. Median and p99 of each, draw calls
// per frame and the texture uploads of the steady frames: after the level has been won once. Every 100
// pairs, one more frame's quads are recorded and drawn 1:1 by a plain SDL program as the full frame's
// anchor. Frames an interstitial covers are left out of every figure (counted apart).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <vector>

#include "bench/QuadAnchor.h"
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
#include "engine/render/AtlasPages.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/data/CharID.h"
#include "game/data/DataManager.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/input/InputHero.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelCatalog.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/Room.h"
#include "game/rules/CharCatalog.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/VictoryFrame.h"
#include "game/startup/GameManager.h"
#include "game/startup/SceneManagerLoad.h"
#include "sdk/AdOverlay.h"
#include "sdk/Sdk.h"

// After every other header: it replaces the C library's allocation functions.
#include "bench/CountingAllocator.h"

namespace {

constexpr int kWarmFrames = 600, kFrames = 2000, kMostWarmFrames = 60000;
int wins = 0, busiestLevel = 0;
// The first play of the level, after its opening: frames with a raster or an upload, and the uploads.
int firstPlayFrames = 0, firstPlayAdFrames = 0;
uint64_t firstPlayUploads = 0;
bool wasWon = false;

// The counter of the level with the most kinds of character (as the rules tell them apart), then the
// most characters: the busiest board, not the one with the most rooms.
int BusiestLevelCounter(DataManager& data) {
    const levels::CharCatalog catalog = levels::DefaultCatalog();
    int best = 0;
    size_t bestKinds = 0, bestChars = 0, bestRooms = 0;
    for (const auto& handle : data.LstLevelGame()) {
        const LevelGame* level = handle.Get();
        if (!level) continue;
        std::set<levels::CharKind> kinds;
        size_t chars = 0;
        for (const RowData& row : level->LevelData().LstLevelRow()) {
            for (const CellData& cell : row.LstCellLevel()) {
                for (const CharData& ch : cell.LstCharData()) {
                    if (ch.CharID() == CharID::HERO) continue;
                    kinds.insert(catalog.Kind(ToInt(ch.CharID())));
                    ++chars;
                }
            }
        }
        if (kinds.size() > bestKinds || (kinds.size() == bestKinds && chars > bestChars)) {
            bestKinds = kinds.size();
            bestChars = chars;
            bestRooms = level->LstRoom().size();
            best = level->Level() - 1;
        }
    }
    std::printf("busiest level: counter %d, %zu kinds of character, %zu characters, %zu rooms\n", best,
                bestKinds, bestChars, bestRooms);
    return best;
}

// After a win the victory screen's next-level button, with the player's level set back to the largest.
void PlayAgain() {
    VictoryFrame* victory = engine::FindObjectOfType<VictoryFrame>();
    if (!victory || !victory->gameObject()->activeInHierarchy()) return;
    if (DataManager* data = DataManager::Current()) data->PlayerData().Level = busiestLevel;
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

// This thread's CPU time: on a shared machine the wall clock also counts the other processes.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Figures {
    std::vector<double> ms, cpuMs;
    std::vector<int> calls;
    std::vector<long> allocs;
    uint64_t uploads = 0, adUploads = 0;
    int framesWithUpload = 0, adFrames = 0;
};

// One frame into f, unless an interstitial covered it (then only counted apart).
void Timed(Figures& f) {
    const uint64_t before = engine::Texture::uploads();
    const bool adBefore = AdOnScreen();
    const long allocsBefore = allocations.load(std::memory_order_relaxed);
    const auto t0 = std::chrono::steady_clock::now();
    const double cpu0 = ThreadCpuMs();
    Frame();
    const double cpuMs = ThreadCpuMs() - cpu0;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const long allocs = allocations.load(std::memory_order_relaxed) - allocsBefore;
    const uint64_t made = engine::Texture::uploads() - before;
    if (adBefore || AdOnScreen()) {
        f.adUploads += made;
        ++f.adFrames;
        return;
    }
    f.ms.push_back(ms);
    f.cpuMs.push_back(cpuMs);
    f.allocs.push_back(allocs);
    f.calls.push_back(engine::Graphics::batch().drawCalls());
    f.uploads += made;
    f.framesWithUpload += made > 0;
}

// The plain SDL program drawing a real frame's quads 1:1, and how much of the frame's quads is stretched.
struct Anchor {
    std::vector<double> ms;
    std::vector<int> quads;
    double quadPixels = 0, stretchedPixels = 0, anchorPixels = 0;
    int skipped = 0;  // captures an interstitial covered
};

// One fully drawn frame recorded (not timed), then the anchor's frames from it, at once: a texture of the
// capture may die in a later frame.
void MeasureAnchor(Anchor& a, int frames) {
    QuadAnchor::Capture capture;
    const bool adBefore = AdOnScreen();
    QuadAnchor::Begin(capture, engine::Graphics::renderer(), 1080, 1920);
    Frame();
    QuadAnchor::End();
    if (adBefore || AdOnScreen()) {
        ++a.skipped;
        return;
    }
    a.quads.push_back(capture.quads);
    a.quadPixels += capture.quadPixels;
    a.stretchedPixels += capture.stretchedPixels;
    a.anchorPixels += capture.anchorPixels;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        QuadAnchor::Draw(capture);
        a.ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
}

// Frames in pairs: the rasterizer stubbed, then drawn in full, so caches and memory see real frames; in
// blocks, each followed by as many frames of the anchor, so a change in the machine's load meets both.
void Measure(Figures& ours, Figures& full, Anchor& anchor) {
    constexpr int kBlock = 100;
    for (int i = 0; i < kFrames; ++i) {
        RasterStub::clipAll = true;
        Timed(ours);
        RasterStub::clipAll = false;
        Timed(full);
        if ((i + 1) % kBlock == 0) MeasureAnchor(anchor, kBlock);
    }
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
        "%s over %zu frames: median %.3f ms (thread CPU time %.3f ms), p99 %.3f ms, max %.3f ms; draw calls "
        "median %d, max %d; "
        "allocations median %ld, max %ld; texture uploads %llu in %d frames (left out: %d frames an "
        "interstitial covered, %llu uploads)\n",
        name, f.ms.size(), median, At(f.cpuMs, 0.5), p99, At(f.ms, 1.0), At(f.calls, 0.5), At(f.calls, 1.0),
        At(f.allocs, 0.5), At(f.allocs, 1.0), static_cast<unsigned long long>(f.uploads), f.framesWithUpload,
        f.adFrames, static_cast<unsigned long long>(f.adUploads));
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
    busiestLevel = BusiestLevelCounter(*data);
    data->PlayerData().Level = busiestLevel;
    data->PlayerData().ShowCreative = true;
    SceneManagerLoad::Instance()->LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
    if (!StepUntil(InGame, 600)) return state.SkipWithError("the Game scene did not open");
    std::printf("audio device: %s\n", engine::AudioSystem::silent() ? "none (silent backend)" : "SDL_mixer");
    // Steady play: the level has been won once (every effect, label and zoom it shows has been seen),
    // then a few seconds more.
    RasterStub::on = true;  // no pixels needed to get there
    // The first play of the level: frames after its opening (the hero first idle) that rasterize art or
    // upload a texture, which the opening should have prepared.
    bool opened = false, hello = false;
    for (int i = 0; i < kMostWarmFrames && wins == 0; ++i) {
        const uint64_t before = engine::Texture::uploads();
        const bool adBefore = AdOnScreen();
        Frame();
        const HeroMain* hero = GamePlayManager::CurrentHero();
        const bool made = engine::Texture::uploads() > before || engine::ArtCache::rasterizedThisFrame() > 0;
        if (opened && made && (adBefore || AdOnScreen())) {
            ++firstPlayAdFrames;  // the creative's own pictures
        } else if (opened && made) {
            ++firstPlayFrames;
            firstPlayUploads += engine::Texture::uploads() - before;
        }
        hello = hello || (hero && hero->STTHero() == HeroMain::Status::HELLO);
        opened = opened || (hello && hero && hero->STTHero() == HeroMain::Status::IDLE);
    }
    for (int i = 0; i < kWarmFrames; ++i) Frame();
    RasterStub::on = false;
    std::printf(
        "warmed up over %d frames, %d win(s); first play after the opening: %d frames with a raster "
        "or an upload, %llu uploads (left out: %d such frames an interstitial covered)\n",
        engine::Time::frameCount(), wins, firstPlayFrames, static_cast<unsigned long long>(firstPlayUploads),
        firstPlayAdFrames);
    Figures ours, full;
    Anchor anchor;
    for (auto _ : state) Measure(ours, full, anchor);
    if (std::getenv("PARAPET_BENCH_ALLOC_TRACE")) {
        // Where the allocations of stubbed frames come from (frames as binary+offset for addr2line).
        constexpr int kTraced = 100;
        RasterStub::clipAll = true;
        AllocTrace::on = true;
        for (int i = 0; i < kTraced; ++i) Frame();
        AllocTrace::on = false;
        RasterStub::clipAll = false;
        AllocTrace::Print(stdout, 400, kTraced);
    }
    Report(state, "our CPU (rasterizer stubbed)", ours);
    Report(state, "full frame (software rasterizer)", full);
    const double anchorMs = At(anchor.ms, 0.5);
    const double ratio = anchorMs > 0 ? At(full.ms, 0.5) / anchorMs : 0;
    const double stretched = anchor.quadPixels > 0 ? 100.0 * anchor.stretchedPixels / anchor.quadPixels : 0;
    std::printf(
        "anchor (a plain SDL program, the frame's quads 1:1, software renderer) over %zu frames from %zu "
        "captured frames: median %.3f ms, p99 %.3f ms; %d textured quads a frame (median); full frame / "
        "anchor %.2fx; %.1f%% of the quads' pixels stretched by more than a pixel; the anchor draws %.1f%% "
        "as many quad pixels (left out: %d captures an interstitial covered)\n",
        anchor.ms.size(), anchor.quads.size(), anchorMs, At(anchor.ms, 0.99), At(anchor.quads, 0.5), ratio,
        stretched, anchor.quadPixels > 0 ? 100.0 * anchor.anchorPixels / anchor.quadPixels : 0,
        anchor.skipped);
    std::printf("live textures %d (%zu atlas pages, %.0f%% given out), %.1f MB of texels\n",
                engine::Texture::liveCount(), engine::ArtCache::pages(), 100.0 * engine::AtlasPages::usage(),
                static_cast<double>(engine::Texture::liveBytes()) / (1024.0 * 1024.0));
    // One line for the figures table of `make bench`.
    std::printf(
        "FIGURES game_cpu_median_ms=%.3f game_cpu_p99_ms=%.3f game_full_median_ms=%.3f "
        "game_full_p99_ms=%.3f draw_calls_median=%d game_allocs_median=%ld game_allocs_p99=%ld "
        "steady_uploads=%llu steady_upload_frames=%d steady_frames=%zu ad_frames=%d ad_uploads=%llu "
        "texture_mb=%.1f textures=%d game_cpu_thread_median_ms=%.3f first_play_frames=%d "
        "first_play_uploads=%llu anchor_median_ms=%.3f anchor_ratio=%.2f stretched_pct=%.1f\n",
        At(ours.ms, 0.5), At(ours.ms, 0.99), At(full.ms, 0.5), At(full.ms, 0.99), At(ours.calls, 0.5),
        At(ours.allocs, 0.5), At(ours.allocs, 0.99),
        static_cast<unsigned long long>(ours.uploads + full.uploads),
        ours.framesWithUpload + full.framesWithUpload, ours.ms.size() + full.ms.size(),
        ours.adFrames + full.adFrames, static_cast<unsigned long long>(ours.adUploads + full.adUploads),
        static_cast<double>(engine::Texture::liveBytes()) / (1024.0 * 1024.0), engine::Texture::liveCount(),
        At(ours.cpuMs, 0.5), firstPlayFrames, static_cast<unsigned long long>(firstPlayUploads), anchorMs,
        ratio, stretched);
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
