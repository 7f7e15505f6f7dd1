#pragma once

namespace engine {

// Application-wide settings and requests that the platform layer acts on.
class Application {
public:
    static int targetFrameRate() { return frameRate; }
    static void SetTargetFrameRate(int fps) { frameRate = fps; }
    // Asks the frame loop to stop after this frame (OnApplicationQuit runs, files are written).
    static void Quit(int exitCode = 0) {
        quitRequested = true;
        code = exitCode;
    }
    static bool isQuitRequested() { return quitRequested; }
    static int exitCode() { return code; }
    static bool isFocused() { return focused; }
    static void SetFocused(bool f) { focused = f; }
    static void ResetQuit() { quitRequested = false; code = 0; }

private:
    static inline int frameRate = 60;
    static inline bool quitRequested = false;
    static inline int code = 0;
    static inline bool focused = true;
};

}  // namespace engine
