#pragma once
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

// What one script line does once it runs: called once a frame, before the frame, until it returns
// true. Steps that inject input leave a frame after the last event so its effects are in place.
using ScriptStep = std::function<bool()>;

// Thrown by a step that cannot do what its line asks (a button that is not there): the run stops with
// exit code 2 and the message in the log.
class ScriptFailure : public std::runtime_error {
  public:
    explicit ScriptFailure(const std::string& message) : std::runtime_error(message) {}
};

// Building blocks for script commands, the game's included. Points are screen pixels (origin bottom
// left); ScriptSteps::CanvasToScreen converts the scripts' canvas pixels.
class ScriptSteps {
  public:
    static ScriptStep Once(std::function<void()> action);
    static ScriptStep Wait(float seconds);  // unscaled game time
    static ScriptStep Frames(int frames);
    static ScriptStep Tap(Vec2 screen);
    static ScriptStep Drag(Vec2 fromScreen, Vec2 toScreen, float seconds);
    static ScriptStep Key(KeyCode key);
    // Builds the real step when the line starts (for targets known only then, like a room's place).
    static ScriptStep Deferred(std::function<ScriptStep()> make);

    // Canvas pixels of the 1080x1920 reference (origin top left) to screen pixels, by the canvas rule.
    static Vec2 CanvasToScreen(Vec2 canvas);
    // A synthetic finger through Input's normal event path, or to the sink while one is set.
    static void InjectFinger(unsigned type, Vec2 screen);
    // Takes the synthetic fingers instead of Input: a host that plays them with real touches (the
    // browser test) learns where a command would touch. An empty sink gives them back to Input.
    using FingerSink = std::function<void(unsigned type, Vec2 screen)>;
    static void SetFingerSink(FingerSink sink);
};

}  // namespace engine
