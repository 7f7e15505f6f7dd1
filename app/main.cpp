/*
 * Takes the game binary from its command line to shutdown. main first settles the options, letting
 * a recorded session overwrite them, then sets the data folder, random seed and clocks before it
 * opens the application, since later steps depend on them. It registers and loads the start scene,
 * then passes the frames to RunReplay, RunBench or RunLoop. The exit code is put together from the
 * loop, autoplay, script and recorder before the systems are shut down. In the browser build main
 * returns early and WebHost runs the frames.
 */
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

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
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/SessionRecord.h"
#include "engine/script/SessionRecorder.h"
#include "engine/script/SessionReplay.h"
#include "engine/time/Time.h"
#include "game/core/GameContext.h"
#include "game/meta/CastleSession.h"

#ifdef __EMSCRIPTEN__
#include "app/web/WebHost.h"
#endif

namespace {

// SDL_GetPrefPath returns null when it has no folder to offer; a relative folder in the working
// directory then serves. The path copies the characters, so SDL's string can be freed before
// returning.
std::filesystem::path DefaultDataDir() {
    char* pref = SDL_GetPrefPath("Parapet", "Parapet");
    std::filesystem::path p = pref ? pref : ".parapet";
    SDL_free(pref);
    return p;
}

// A folder made for this run, removed with what the run wrote into it.
struct TempFolder {
    // Empty means no folder is owned and nothing is removed. Copying is disabled because two
    // owners would both delete the same tree. main declares its TempFolder ahead of the recorder,
    // script and autoplay, so it is destroyed after them, on early returns too.
    std::filesystem::path path;
    TempFolder() = default;
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// The build a record names: a hash of this binary, so a replay by another build is told so.
std::string BuildVersion() {
    // On Linux this path leads to the running executable. Where it cannot be read, bytes stays
    // empty and the version becomes "unknown".
    std::ifstream in("/proc/self/exe", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // "exe-" and 16 zero-padded hex digits take 20 characters and a terminator, well within the
    // buffer.
    char buf[32];
    std::snprintf(buf, sizeof buf, "exe-%016llx",
                  static_cast<unsigned long long>(engine::SessionRecord::Hash(bytes)));
    return bytes.empty() ? std::string("unknown") : std::string(buf);
}

// The arguments a record keeps: what changes the game's start beyond the seed, screen, clock and scene.
std::vector<std::string> RecordedArguments(const Options& opt) {
    // The list is laid out as flag and value pairs, the form TakeRecordedArguments walks two at a
    // time. A flag added here has to be accepted there, or the replay is refused.
    if (opt.castle.empty()) return {};
    return {"--castle", opt.castle};
}

// Refuses a flag other than --castle, and also a flag with no value: for a list of one entry, i +
// 1 equals the size. That test also guards the read of args[i + 1] below.
bool TakeRecordedArguments(const std::vector<std::string>& args, Options& opt) {
    for (size_t i = 0; i < args.size(); i += 2) {
        if (args[i] != "--castle" || i + 1 == args.size()) {
            // The argument comes from the record file, so at most 40 characters of it are printed.
            std::fprintf(stderr, "parapet: cannot replay %s: its argument %s is not one a replay takes\n",
                         opt.replay.c_str(), args[i].substr(0, 40).c_str());
            return false;
        }
        opt.castle = args[i + 1];
    }
    return true;
}

// Takes the recorded start: seed, screen, clock and scene; the run is headless on a fresh data folder.
bool PrepareReplay(Options& opt, std::optional<engine::SessionReplay>& replay,
                   std::filesystem::path& tempDir) {
    std::string why;
    auto rec = engine::SessionRecord::Read(opt.replay, why);
    if (!rec) {
        std::fprintf(stderr, "parapet: cannot replay %s: %s\n", opt.replay.c_str(), why.c_str());
        return false;
    }
    // The record replaces what the command line said, the seed included. This must happen before
    // main seeds the generator, sets the clocks and sizes the display from opt.
    opt.seed = rec->seed;
    opt.width = rec->width;
    opt.height = rec->height;
    opt.virtualTime = rec->virtualTime;
    opt.scene = rec->scene;
    if (!TakeRecordedArguments(rec->arguments, opt)) return false;
    opt.headless = true;
    opt.frames = 0;
    if (opt.dataDir.empty()) {
        // mkdtemp replaces the trailing XXXXXX in place, so the string must be writable and
        // afterwards holds the real name. tempDir is set only once the folder exists, which hands
        // its removal to main's TempFolder.
        std::string dir = (std::filesystem::temp_directory_path() / "parapet-replay-XXXXXX").string();
        if (!::mkdtemp(dir.data())) {
            std::fprintf(stderr, "parapet: cannot make a data folder for the replay\n");
            return false;
        }
        tempDir = dir;
        opt.dataDir = dir;
    }
    // rec is moved from here, so its fields have to be copied into opt before this point. The data
    // is restored before main points DataFolder at the folder.
    replay.emplace(std::move(*rec));
    if (!replay->RestoreData(opt.dataDir, why)) {
        std::fprintf(stderr, "parapet: cannot replay %s: %s\n", opt.replay.c_str(), why.c_str());
        return false;
    }
    return true;
}

// Returns 0 only when every recorded frame ran and both AfterFrame and CheckFinal had no
// complaint. The time step comes from the replay, not from a clock, and the first departure ends
// the run.
int RunReplay(engine::SessionReplay& replay) {
    while (!replay.done()) {
        if (!engine::Application::PumpEvents()) return 1;
        engine::Runtime::Frame(replay.BeforeFrame());
        engine::Application::Present();
        if (auto why = replay.AfterFrame()) {
            engine::Debug::LogError("[Replay] " + *why);
            return 1;
        }
    }
    const std::string state = engine::SessionRecorder::StateLine();
    // Printed before the final check, so the state is shown even when it differs from the record.
    std::cout << state << std::endl;
    if (auto why = replay.CheckFinal(state)) {
        engine::Debug::LogError("[Replay] " + *why);
        return 1;
    }
    return 0;
}

// Script and autoplay tick before the frame runs, and the recorder closes the frame before it is
// presented. The result is always 0; main replaces it with the code of autoplay or of the script.
int RunLoop(const Options& opt, engine::ScriptRunner* script, Autoplay* autoplay,
            engine::SessionRecorder* recorder) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frame = 0;
    while (true) {
        if (!engine::Application::PumpEvents()) break;
        if (script) script->Tick();
        if (autoplay && !autoplay->Tick()) break;
        auto now = Clock::now();
        // Real time since the previous pass reached this point; the first frame measures from just
        // before the loop.
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Runtime::Frame(dt);
        if (recorder) recorder->EndFrame();
        engine::Application::Present();
        // Skipping the wait is what lets virtual time run as fast as the machine allows.
        if (!opt.virtualTime) engine::Application::WaitForNextFrame();
        if (engine::Application::quitRequested()) break;
        // Tests whether an exit code is present, not its value: a finished script with code 0 ends
        // the loop, while one without a code leaves the game running.
        if (script && script->finished() && script->exitCode()) break;
        // Frames are counted only under a limit; with --frames 3 the loop ends after the third has
        // been presented.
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
    // Holds a value only when --replay was given and prepared, so testing it below means "this run
    // is a replay".
    std::optional<engine::SessionReplay> replay;
    TempFolder replayDir;  // made for a replay without --data-dir
    if (!opt.replay.empty() && !PrepareReplay(opt, replay, replayDir.path)) return 2;
    // A recorded or replayed run follows only what the record keeps: its seed, its frames' time steps
    // (the timers too), its clock, and saves written in the frame that asks.
    const bool exact = replay || !opt.record.empty();
    // Two 32-bit draws fill the high and low halves of one 64-bit seed. A recording needs a seed
    // even when none was given, because its header reads *opt.seed; a replay already has one from
    // its record.
    if (exact && !opt.seed)
        opt.seed = (static_cast<uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
    // SDL reads these variables when its video and audio start, so they must be set before
    // Application::Init. The 1 overrides values already in the environment.
    if (opt.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    engine::DataFolder::Set(opt.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(opt.dataDir));
    // Saves are written (and synced) beside the frames; pause, focus loss and quit wait for them.
    engine::FileWriter::SetBackground(!exact);
    if (opt.seed) engine::Random::Seed(*opt.seed);
    engine::Time::SetVirtualClock(opt.virtualTime);
    engine::Time::SetRealtimeFromFrames(exact);
    // A replay starts at the recorded clock. A recording passes the current time through seconds
    // and back, so it runs from the same form of value that its header stores.
    if (exact)
        engine::Clock::Set(engine::Clock::FromSeconds(
            replay ? replay->record().clock : engine::Clock::ToSeconds(engine::Clock::Now())));

    engine::ApplicationOptions appOptions;
    appOptions.width = opt.width;
    appOptions.height = opt.height;
    appOptions.headless = opt.headless;
    // Waiting for the display's refresh would hold virtual time to real speed.
    appOptions.vsync = !opt.virtualTime;
    appOptions.title = "Parapet";
    // PrepareReplay has already set headless, so a replay without --draw draws only its
    // screenshots.
    appOptions.draw = DrawModeFor(opt);
    if (!engine::Application::Init(appOptions)) {
        std::fprintf(stderr, "parapet: could not open the display\n");
        return 1;
    }
    std::unique_ptr<engine::SessionRecorder> recorder;
    if (!opt.record.empty()) {
        engine::SessionRecord header;
        header.version = BuildVersion();
        header.seed = *opt.seed;
        // Read from Screen after Init, so the record keeps the size the game really sees, not the
        // one asked for.
        header.width = engine::Screen::width();
        header.height = engine::Screen::height();
        header.virtualTime = opt.virtualTime;
        header.scene = opt.scene;
        header.arguments = RecordedArguments(opt);
        header.clock = engine::Clock::ToSeconds(engine::Clock::Now());
        recorder = std::make_unique<engine::SessionRecorder>();
        std::string why;
        // Started before the SDK, the scenes and the start scene, so the recorder gets the data
        // folder before any of them has run.
        if (!recorder->Start(header, engine::DataFolder::Get(), why)) {
            std::fprintf(stderr, "parapet: cannot record: %s\n", why.c_str());
            return 2;
        }
    }
    // Another build is only warned about; whether the run departs is decided by RunReplay's
    // checks.
    if (replay && replay->record().version != BuildVersion())
        engine::Debug::LogWarning("[Replay] recorded by build " + replay->record().version +
                                  ", this is another: the replay may depart");
    engine::Application::InstallHooks();
    engine::InputSystem::Install();
    // The device opens beside the first frames (in a recorded session before them); headless runs stay
    // silent.
    if (opt.headless)
        engine::AudioSystem::Init(false);
    else if (exact)
        engine::AudioSystem::Init(true);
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
    // Set before LoadScene, so the code is already in place when the first scene starts.
    if (!opt.castle.empty()) CastleSession::Get().incoming = opt.castle;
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
        // A script that does not load ends the run here, before any scene is loaded.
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
    // A replay takes precedence, then the bench, then the ordinary loop.
    int code = replay          ? RunReplay(*replay)
               : opt.bench > 0 ? RunBench(opt, autoplay.get())
                               : RunLoop(opt, script.get(), autoplay.get(), recorder.get());
    // Autoplay's verdict replaces the loop's code, and a script's code, when there is one,
    // replaces both.
    if (autoplay) {
        autoplay->PrintSummary();
        code = autoplay->ExitCode();
    }
    if (script && script->exitCode()) code = *script->exitCode();
    if (recorder) {
        std::string why;
        if (!recorder->Finish(opt.record, why)) {
            std::fprintf(stderr, "parapet: the session was not recorded: %s\n", why.c_str());
            // A failed recording turns success into 1 but keeps an earlier failure's code.
            if (code == 0) code = 1;
        }
    }

    // Quit is announced while the game's objects still exist, and preferences are saved after it,
    // so values set by quit handlers are included. Only then does Reset run.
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
