/*
 * Starts SDL with either a window or an offscreen surface, then pumps events, draws, presents and
 * paces each frame. All of it works on one shared state, which Init fills and Shutdown resets.
 * Render runs as a frame hook and records whether it rasterized, and Present reads that
 * afterwards. Screenshots wait in a queue that the next Render empties, and in the screenshot-only
 * mode a waiting request is what turns drawing on for that frame.
 */
#include "engine/platform/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/loop/Runtime.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/script/SessionEvents.h"
#include "engine/ui/UIRenderer.h"

namespace engine {

namespace {
struct AppState {
    bool initialized = false, headless = false, quit = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    int fps = 60;
    // In performance counter ticks: the time the current frame was due, not when it really began,
    // except after Init or a long stall.
    Uint64 lastFrame = 0;
    std::vector<std::filesystem::path> pendingShots;
    // -1 means not registered.
    int layoutHook = -1, renderHook = -1;
    DrawMode draw = DrawMode::ALL;
    bool drawn = false;
    // A software renderer fills every pixel for a clear; a GPU would rather start from one.
    bool softwareRenderer = false;
};
AppState& A() {
    static AppState a;
    return a;
}

// Headless pixels and points are the same, so the scale is 1. With a window the scale is output
// pixels per point: a 540 point wide window with a 1080 pixel output gives 2. A zero window width
// falls back to 1 rather than dividing by it.
void UpdateScreenSize() {
    int w = 0, h = 0;
    if (A().headless) {
        w = A().surface->w, h = A().surface->h;
        Screen::SetSize(w, h, 1);
        return;
    }
    SDL_GetRendererOutputSize(A().renderer, &w, &h);
    int ww = 1, wh = 1;
    SDL_GetWindowSize(A().window, &ww, &wh);
    Screen::SetSize(w, h, ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f);
}

bool InitHeadless(const ApplicationOptions& o) {
    // The video subsystem stays off, so no display is needed and Clipboard uses its in-process
    // text.
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return false;
    A().surface = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!A().surface) return false;
    A().renderer = SDL_CreateSoftwareRenderer(A().surface);
    return A().renderer != nullptr;
}

bool InitWindow(const ApplicationOptions& o) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return false;
    // SDL reads this hint when a texture is created, so it must be set before the first one is
    // made; 1 selects linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    A().window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                  o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!A().window) return false;
    Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    A().renderer = SDL_CreateRenderer(A().window, -1, flags);
    // Without a usable accelerated renderer the window still opens, drawn by the software one.
    if (!A().renderer) A().renderer = SDL_CreateRenderer(A().window, -1, SDL_RENDERER_SOFTWARE);
    return A().renderer != nullptr;
}

// The screen's first camera paints every pixel before anything else draws there.
bool ScreenFilledByCamera(SDL_Renderer* r) {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(r, &viewport);
    return WorldRenderer::FillsScreen(viewport.w, viewport.h);
}

void WindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The screen size goes first, since the session event on the next line reads it back.
            UpdateScreenSize();
            SessionEvents::Resize(Screen::width(), Screen::height());
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SessionEvents::Focus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SessionEvents::Focus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SessionEvents::Pause(true);  // sound holds while the game is in the background
            break;
        case SDL_WINDOWEVENT_RESTORED:
            SessionEvents::Pause(false);
            break;
        default:
            break;
    }
}
}  // namespace

bool Application::Init(const ApplicationOptions& o) {
    // A second call succeeds without looking at its options; Shutdown has to come before they can
    // change.
    if (A().initialized) return true;
    A().headless = o.headless;
    A().fps = o.targetFrameRate;
    A().draw = o.draw;
    bool ok = o.headless ? InitHeadless(o) : InitWindow(o);
    if (!ok) {
        Debug::LogError(std::string("[Platform] cannot start the display: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(A().renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Asked of the renderer itself, because a windowed start may also have ended on the software
    // fallback.
    A().softwareRenderer =
        SDL_GetRendererInfo(A().renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!TTF_WasInit() && TTF_Init() != 0)
        Debug::LogError(std::string("[Platform] SDL_ttf: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    Graphics::SetRenderer(A().renderer);
    UpdateScreenSize();
    A().initialized = true;
    A().quit = false;
    A().lastFrame = SDL_GetPerformanceCounter();
    return true;
}

void Application::Shutdown() {
    if (!A().initialized) return;
    // Cached textures belong to the renderer, so they go before it is destroyed. The surface
    // follows the renderer that draws into it.
    ArtCache::Clear();
    Graphics::SetRenderer(nullptr);
    SDL_DestroyRenderer(A().renderer);
    if (A().surface) SDL_FreeSurface(A().surface);
    if (A().window) SDL_DestroyWindow(A().window);
    // Frame rate, draw mode and queued screenshots return to their defaults too, and the null
    // renderer makes a later Render return at once.
    A() = AppState{};
    IMG_Quit();
    SDL_Quit();
}

bool Application::initialized() { return A().initialized; }
bool Application::headless() { return A().headless; }

void Application::InstallHooks() {
    // Dropping the earlier registration keeps a repeated call from laying out and drawing twice
    // per frame.
    if (A().layoutHook >= 0) Runtime::RemoveHook(A().layoutHook);
    if (A().renderHook >= 0) Runtime::RemoveHook(A().renderHook);
    A().layoutHook = Runtime::AddHook(FramePhase::LAYOUT, [] { UIRenderer::Layout(); });
    A().renderHook = Runtime::AddHook(FramePhase::RENDER, [] { Render(); });
}

bool Application::PumpEvents() {
    AudioSystem::Poll();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The rest of the queue is still handled after a quit event; only the return value ends
        // the loop.
        if (e.type == SDL_QUIT) A().quit = true;
        if (e.type == SDL_WINDOWEVENT) WindowEvent(e.window);
        // The device dropped every texture: rasterize the art again on demand.
        if (e.type == SDL_RENDER_DEVICE_RESET) ArtCache::Clear();
        Input::HandleEvent(e);
    }
    return !A().quit;
}

void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }

void Application::Render() {
    SDL_Renderer* r = A().renderer;
    if (!r) return;
    // Requests must be dropped before the draw decision below, where a waiting one would switch
    // drawing on even in this mode.
    if (A().draw == DrawMode::NONE && !A().pendingShots.empty()) {
        for (const auto& p : A().pendingShots)
            Debug::LogWarning("[Platform] screenshot " + p.string() + " skipped: drawing is off");
        A().pendingShots.clear();
    }
    const bool draw = A().draw == DrawMode::ALL || !A().pendingShots.empty();
    SpriteBatch& batch = Graphics::batch();
    batch.SetRasterize(draw);
    A().drawn = draw;
    Graphics::BeginFrame();
    // Rasters stay while their textures fit the budget: art seen again (a zoom, an effect) makes nothing new.
    constexpr uint64_t kTextureBudgetBytes = 64ull << 20;
    // Looked at every 300 frames, about five seconds at 60 fps, and before this frame draws
    // anything.
    if (Graphics::frame() % 300 == 0 && Texture::liveBytes() > kTextureBudgetBytes) ArtCache::Trim();
    batch.SetTarget(nullptr);
    // The clear is skipped only when both hold: a software renderer and a camera covering the
    // whole viewport. Otherwise old pixels could show through.
    if (draw && !(A().softwareRenderer && ScreenFilledByCamera(r))) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    // Also run by the LAYOUT hook; repeated here so that a Render called on its own draws a laid
    // out UI.
    UIRenderer::Layout();
    WorldRenderer::RenderCameras();
    UIRenderer::Render();
    // Batched quads must reach the renderer before the screenshots below read its pixels.
    batch.Flush();
    batch.SetRasterize(true);
    // Must happen before Present, after which the back buffer's content is undefined.
    for (const auto& p : A().pendingShots) SaveScreenshot(p);
    A().pendingShots.clear();
}

void Application::Present() {
    // A frame that was not rasterized is not presented, so the window keeps its last picture.
    if (A().renderer && !A().headless && A().drawn) SDL_RenderPresent(A().renderer);
}

void Application::SetTargetFrameRate(int fps) { A().fps = fps; }
void Application::SetDrawMode(DrawMode mode) { A().draw = mode; }
DrawMode Application::drawMode() { return A().draw; }
bool Application::frameDrawn() { return A().drawn; }

void Application::WaitForNextFrame() {
    if (A().fps <= 0 || A().headless) return;
    Uint64 freq = SDL_GetPerformanceFrequency();
    // With a counter of 1,000,000,000 per second, 60 fps gives 16,666,666 ticks, and the stall
    // limit below is about 67 ms.
    Uint64 frameTicks = freq / static_cast<Uint64>(A().fps);
    Uint64 now = SDL_GetPerformanceCounter();
    Uint64 due = A().lastFrame + frameTicks;
    // Rounds down to whole milliseconds: 10.9 ms left sleeps 10. Small errors do not add up,
    // because the next due time counts from this one and not from the wake-up.
    if (now < due) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / freq));
    now = SDL_GetPerformanceCounter();
    // After a long stall, pace from now instead of catching up.
    A().lastFrame = now - A().lastFrame > 4 * frameTicks ? now : A().lastFrame + frameTicks;
}

void Application::RequestScreenshot(const std::filesystem::path& path) { A().pendingShots.push_back(path); }

bool Application::SaveScreenshot(const std::filesystem::path& path) {
    SDL_Renderer* r = A().renderer;
    if (!r) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec)) {
        if (s) SDL_FreeSurface(s);
        Debug::LogError("[Platform] screenshot " + path.string() + " refused: the path is a symbolic link");
        return false;
    }
    // An error here is not checked: if the folder is missing, creating the temporary file fails
    // and is reported below.
    if (ok && path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Written beside the target and renamed over it: never through a link, never half a picture.
    std::string tmp = path.string() + ".tmp.XXXXXX";
    // mkstemp fills in the X characters and creates a new file. Its descriptor is closed at once
    // because IMG_SavePNG opens the file by name.
    const int fd = ok ? ::mkstemp(tmp.data()) : -1;
    if (fd >= 0) ::close(fd);
    // Stops at the first failure, so the target is replaced only by a fully saved picture. The
    // rename stays within one folder, which lets it swap the file in one step.
    ok = fd >= 0 && IMG_SavePNG(s, tmp.c_str()) == 0 && ::rename(tmp.c_str(), path.c_str()) == 0;
    // Removes the temporary file when saving or renaming failed.
    if (!ok && fd >= 0) ::unlink(tmp.c_str());
    if (s) SDL_FreeSurface(s);
    if (!ok)
        Debug::LogError("[Platform] screenshot " + path.string() + " failed: " + SDL_GetError());
    else
        Debug::Log("[Platform] screenshot " + path.string());
    return ok;
}

}  // namespace engine
