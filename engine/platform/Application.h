#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Which frames are rasterized. Frames that are not still run everything else (layout, text, renderers
// preparing their art), so state and geometry are the same; only pixels are missing.
enum class DrawMode {
    ALL,    // every frame, as a player sees it
    SHOTS,  // only the frames a screenshot asks for, drawn in full
    NONE,   // nothing; screenshots are refused
};

struct ApplicationOptions {
    int width = 540;  // window size in points (portrait by default)
    int height = 960;
    bool headless = false;  // software renderer on an offscreen surface, no window
    bool vsync = true;
    int targetFrameRate = 60;  // 0: as fast as possible
    std::string title;         // the window caption
    DrawMode draw = DrawMode::ALL;
};

// The window, the renderer and the frame's drawing. main calls, once:
//   Init(options); InstallHooks();
// and per frame:
//   if (!PumpEvents()) break; Runtime::Frame(dt); Present(); WaitForNextFrame();
// then Shutdown(). The RENDER hook draws the cameras, then the canvases. Window focus and minimise
// become the application's focus and pause messages; closing the window ends PumpEvents.
class Application {
  public:
    static bool Init(const ApplicationOptions& options);
    static void Shutdown();
    static bool initialized();
    static bool headless();

    // Registers the UI layout and drawing with the frame (again after Runtime::Reset).
    static void InstallHooks();
    // Feeds SDL events to Input and handles window events. False once quitting.
    static bool PumpEvents();
    static void Quit();
    static bool quitRequested();

    // Draws the frame into the back buffer (or the offscreen surface).
    static void Render();
    static void Present();
    static void WaitForNextFrame();
    static void SetTargetFrameRate(int fps);
    static void SetDrawMode(DrawMode mode);
    static DrawMode drawMode();
    // Whether the last Render rasterized its frame.
    static bool frameDrawn();

    // Writes the last drawn frame to PNG. Queued requests are written right after the next Render so a
    // windowed renderer still has the pixels.
    static void RequestScreenshot(const std::filesystem::path& path);
    static bool SaveScreenshot(const std::filesystem::path& path);
};

}  // namespace engine
