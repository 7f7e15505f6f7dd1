#include "app/web/WebHost.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptSteps.h"

extern "C" {
// From the page's library (library.js).
void parapet_page_first_frame(void);
void parapet_page_quit(void);
}

namespace {

// A scripted session the page started: its output, and the fingers it would have put down when the page
// plays them itself with real touches.
struct PageSession {
    std::unique_ptr<engine::ScriptRunner> runner;
    std::ostringstream output;
    nlohmann::json fingers = nlohmann::json::array();
    std::string result;
};

struct HostState {
    std::unique_ptr<engine::ScriptRunner> script;
    std::unique_ptr<Autoplay> autoplay;
    std::unique_ptr<PageSession> page;
    double last = 0;
    bool firstFrame = true, stopped = false, paused = false;
};

HostState& H() {
    static HostState h;
    return h;
}

const char* FingerName(unsigned type) {
    switch (type) {
        case SDL_FINGERDOWN:
            return "down";
        case SDL_FINGERUP:
            return "up";
        default:
            return "move";
    }
}

// Screen pixels (origin bottom left) to the page's CSS pixels (origin top left).
nlohmann::json PagePoint(engine::Vec2 screen) {
    const float ratio = engine::Screen::dpiScale();
    const float y = static_cast<float>(engine::Screen::height()) - screen.y;
    return {screen.x / ratio, y / ratio};
}

void FinishPage() {
    PageSession& p = *H().page;
    engine::ScriptSteps::SetFingerSink(nullptr);
    nlohmann::json out = {{"exit", p.runner->exitCode() ? *p.runner->exitCode() : 0},
                          {"output", p.output.str()},
                          {"fingers", p.fingers}};
    p.result = out.dump();
    p.runner.reset();
}

void TickPage() {
    PageSession* p = H().page.get();
    if (!p || !p->runner) return;
    p->runner->Tick();
    if (p->runner->finished()) FinishPage();
}

void Stop() {
    H().stopped = true;
    emscripten_cancel_main_loop();
    engine::Runtime::BroadcastApplicationQuit();
    engine::PlayerPrefs::Save();
    parapet_page_quit();
}

}  // namespace

void WebHost::Prepare() { engine::Resources::SetAssetRoot("/assets"); }

void WebHost::Start(std::unique_ptr<engine::ScriptRunner> script, std::unique_ptr<Autoplay> autoplay) {
    H().script = std::move(script);
    H().autoplay = std::move(autoplay);
    H().last = emscripten_get_now();
    emscripten_set_main_loop(&WebHost::Frame, 0, 0);
}

void WebHost::Frame() {
    HostState& h = H();
    if (!engine::Application::PumpEvents()) return Stop();
    TickPage();
    if (h.script) h.script->Tick();
    if (h.autoplay && !h.autoplay->Tick()) return Stop();
    const double now = emscripten_get_now();
    engine::Runtime::Frame(static_cast<float>((now - h.last) / 1000.0));
    h.last = now;
    engine::Application::Present();
    if (h.firstFrame) {
        h.firstFrame = false;
        parapet_page_first_frame();
    }
    if (engine::Application::quitRequested()) Stop();
}

extern "C" {

// The tab was hidden or shown, or the page is going: the game hears it at once, as a phone app hears
// it leave the screen (focus, then pause), and writes its saves before this call returns.
EMSCRIPTEN_KEEPALIVE void parapet_web_pause(int paused) {
    HostState& h = H();
    if (h.stopped || (paused != 0) == h.paused) return;
    h.paused = paused != 0;
    engine::AudioSystem::SetPaused(h.paused);
    if (h.paused) {
        engine::Runtime::BroadcastApplicationFocus(false);
        engine::Runtime::BroadcastApplicationPause(true);
    } else {
        engine::Runtime::BroadcastApplicationPause(false);
        engine::Runtime::BroadcastApplicationFocus(true);
    }
    engine::PlayerPrefs::Save();
}

// The browser took the touches back (touchcancel): the fingers end as cancelled, no tap and no swipe.
// The finger events already queued go first, so the cancel lands after them.
EMSCRIPTEN_KEEPALIVE void parapet_web_touch_cancel() {
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FINGERDOWN, SDL_FINGERMOTION) > 0)
        engine::Input::HandleEvent(e);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    engine::Input::HandleEvent(lost);
}

// The browser's back gesture is the phone's back key.
EMSCRIPTEN_KEEPALIVE void parapet_web_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&e);
    }
}

// Starts a scripted session from the page (one command a line, as --script). With `record`, the fingers
// it would put down are handed back instead of touching the game, for the page to play as real touches.
// 0 started, 1 another session is running, 2 a line does not parse.
EMSCRIPTEN_KEEPALIVE int parapet_web_run(const char* text, int record) {
    HostState& h = H();
    if (h.page && h.page->runner) return 1;
    h.page = std::make_unique<PageSession>();
    PageSession& p = *h.page;
    p.runner = std::make_unique<engine::ScriptRunner>();
    p.runner->SetOutput(&p.output);
    if (!p.runner->LoadText(text, "page")) {
        h.page.reset();
        return 2;
    }
    if (record) {
        engine::ScriptSteps::SetFingerSink([](unsigned type, engine::Vec2 screen) {
            if (PageSession* s = H().page.get())
                s->fingers.push_back({{"type", FingerName(type)}, {"at", PagePoint(screen)}});
        });
    }
    return 0;
}

// The last page session's result as JSON (exit, output, fingers), or an empty string while it runs.
EMSCRIPTEN_KEEPALIVE const char* parapet_web_result() {
    const PageSession* p = H().page.get();
    return p && !p->runner ? p->result.c_str() : "";
}
}
