/*
 * Registers what a run can start in and measures frame times for --bench. RunBench gathers two
 * series of timings, and PrintFrames reduces each to one line of statistics. Registration has to
 * come before main loads the start scene by its name.
 */
#include "app/Scenes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/Autoplay.h"
#include "engine/log/Debug.h"
#include "engine/loop/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Gallery.h"
#include "engine/scene/SceneManager.h"
#include "game/presentation/CastGallery.h"
#include "game/scenes/ArtGallery.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/PlayScriptCommands.h"
#include "sdk/AdGallery.h"

void RegisterScenes(const Options&) {
    engine::Gallery::Register();
    sdk::AdGallery::Register();
    RegisterPlayScriptCommands();
    RegisterGameScenes();
    CastGallery::Register();
    ArtGallery::Register();
    // An empty scene so the binary runs before the game's scenes are registered.
    if (!engine::SceneManager::HasScene("Logo"))
        engine::SceneManager::RegisterScene("Logo", 0, [](engine::Scene&) {});
}

namespace {
// Takes the series by value, so sorting leaves the caller's copy in frame order.
void PrintFrames(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    // Picks the value at rank q * size, rounded down: with 200 frames the median is index 100 and
    // p99 is index 198. An empty series must be caught first, since size() - 1 would wrap around.
    auto at = [&](double q) {
        return ms.empty()
                   ? 0.0
                   : ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
    };
    std::printf("%s: frames %zu  median %.3f ms  p99 %.3f ms  max %.3f ms\n", what, ms.size(), at(0.5),
                at(0.99), ms.empty() ? 0.0 : ms.back());
}
}  // namespace

int RunBench(const Options& opt, Autoplay* autoplay) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> whole, frame;
    whole.reserve(static_cast<size_t>(opt.bench));
    frame.reserve(static_cast<size_t>(opt.bench));
    // Either call returning false ends the bench early, and the statistics then cover only the
    // frames that ran.
    for (int i = 0; i < opt.bench; ++i) {
        if (!engine::Application::PumpEvents()) break;
        if (autoplay && !autoplay->Tick()) break;
        auto t0 = Clock::now();
        // The game advances by a fixed 1/60 s however long the frame really took, so slow frames
        // do not change what is simulated.
        engine::Runtime::Frame(1.0f / 60.0f);
        auto t1 = Clock::now();
        engine::Application::Present();  // what a player waits for includes showing the frame
        whole.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        frame.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    PrintFrames("frame and present", whole);
    PrintFrames("Runtime::Frame", frame);
    return 0;
}
