#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/Autoplay.h"
#include "app/Options.h"
#include "app/Scenes.h"
#include "app/SdkBridge.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptRunner.h"
#include "engine/time/Time.h"
#include "game/core/GameContext.h"

#ifdef __EMSCRIPTEN__
#include "app/web/WebHost.h"
#endif

namespace {

std::filesystem::path DefaultDataDir() {
    char* pref = SDL_GetPrefPath("Parapet", "Parapet");
    std::filesystem::path p = pref ? pref : ".parapet";
    SDL_free(pref);
    return p;
}

int RunLoop(const Options& opt, engine::ScriptRunner* script, Autoplay* autoplay) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frame = 0;
    while (true) {
        if (!engine::Application::PumpEvents()) break;
        if (script) script->Tick();
        if (autoplay && !autoplay->Tick()) break;
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Runtime::Frame(dt);
        engine::Application::Present();
        if (!opt.virtualTime) engine::Application::WaitForNextFrame();
        if (engine::Application::quitRequested()) break;
        if (script && script->finished() && script->exitCode()) break;
        if (opt.frames > 0 && ++frame >= opt.frames) break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = ParseOptions(argc, argv);
    if (!parsed) return 2;
    Options opt = *parsed;
    if (opt.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (opt.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    engine::DataFolder::Set(opt.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(opt.dataDir));
    // Saves are written (and synced) beside the frames; pause, focus loss and quit wait for them.
    engine::FileWriter::SetBackground(true);
    if (opt.seed) engine::Random::Seed(*opt.seed);
    engine::Time::SetVirtualClock(opt.virtualTime);

    engine::ApplicationOptions appOptions;
    appOptions.width = opt.width;
    appOptions.height = opt.height;
    appOptions.headless = opt.headless;
    appOptions.vsync = !opt.virtualTime;
    appOptions.title = "Parapet";
    appOptions.draw = DrawModeFor(opt);
    if (!engine::Application::Init(appOptions)) {
        std::fprintf(stderr, "parapet: could not open the display\n");
        return 1;
    }
    engine::Application::InstallHooks();
    engine::InputSystem::Install();
    // The device opens beside the first frames; headless runs stay silent.
    if (opt.headless)
        engine::AudioSystem::Init(false);
    else
        engine::AudioSystem::InitInBackground();

#ifdef __EMSCRIPTEN__
    WebHost::Prepare();
#endif
    // The run's managers: start-up and every scene register theirs here; it outlives main in the browser.
    static GameContext context;
    GameContext::Use(&context);
    StartSdk(opt);
    RegisterScenes(opt);
    std::unique_ptr<engine::ScriptRunner> script;
    if (!opt.script.empty()) {
        script = std::make_unique<engine::ScriptRunner>();
        engine::ScriptRunner::Callbacks cb;
        cb.screenshot = [](const std::string& path) {
            engine::Application::RequestScreenshot(path);
            return true;
        };
        cb.quit = [](int) { engine::Application::Quit(); };
        script->SetCallbacks(cb);
        script->SetOutput(&std::cout);
        if (!script->Load(opt.script)) return engine::ScriptRunner::EXIT_PARSE_ERROR;
    }
    if (!engine::SceneManager::LoadScene(opt.scene)) {
        std::fprintf(stderr, "parapet: no scene named %s\n", opt.scene.c_str());
        return 2;
    }

    std::unique_ptr<Autoplay> autoplay;
    if (opt.autoplay > 0) autoplay = std::make_unique<Autoplay>(opt.autoplay, opt.checkBoard, opt.shots);
#ifdef __EMSCRIPTEN__
    // The browser runs the frames, one per animation frame; main returns and the game lives on.
    WebHost::Start(std::move(script), std::move(autoplay));
    return 0;
#endif
    int code = opt.bench > 0 ? RunBench(opt) : RunLoop(opt, script.get(), autoplay.get());
    if (autoplay) {
        autoplay->PrintSummary();
        code = autoplay->ExitCode();
    }
    if (script && script->exitCode()) code = *script->exitCode();

    engine::Runtime::BroadcastApplicationQuit();
    engine::PlayerPrefs::Save();
    engine::Runtime::Reset();
    StopSdk();
    // Templates hold renderers: release them while the render registries still exist.
    engine::Resources::Clear();
    engine::AudioSystem::Shutdown();
    engine::Application::Shutdown();
    engine::FileWriter::SetBackground(false);
    return code;
}
