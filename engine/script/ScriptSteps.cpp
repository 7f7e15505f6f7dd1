/*
 * Builds script steps as closures that keep whatever progress they need between frames. A factory
 * only captures its arguments; clocks are read and input is sent when the closure is called, once
 * a frame, until it returns true. Taps and drags go through InjectFinger, which hands the finger
 * to the installed sink or feeds Input an SDL touch event, while keys go straight to Input.
 */
#include "engine/script/ScriptSteps.h"

#include <SDL.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

constexpr SDL_FingerID SCRIPT_FINGER = 1;

ScriptSteps::FingerSink& Sink() {
    static ScriptSteps::FingerSink sink;
    return sink;
}

Vec2 ScreenVec() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

Vec2 ScriptSteps::CanvasToScreen(Vec2 canvas) { return CanvasScaler::CanvasToScreen(canvas, ScreenVec()); }

void ScriptSteps::SetFingerSink(FingerSink sink) { Sink() = std::move(sink); }

void ScriptSteps::InjectFinger(unsigned type, Vec2 screen) {
    if (Sink()) {
        Sink()(type, screen);
        return;
    }
    Vec2 size = ScreenVec();
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = Input::SYNTHETIC_TOUCH_ID;
    e.tfinger.fingerId = SCRIPT_FINGER;
    // SDL touch positions run from 0 to 1 with y pointing down, hence the flip: y = 480 on a 1920
    // pixel high screen becomes 0.75.
    e.tfinger.x = screen.x / size.x;
    e.tfinger.y = 1.0f - screen.y / size.y;
    e.tfinger.pressure = 1;
    Input::HandleEvent(e);
}

ScriptStep ScriptSteps::Once(std::function<void()> action) {
    return [action = std::move(action)] {
        action();
        return true;
    };
}

ScriptStep ScriptSteps::Wait(float seconds) {
    return [seconds, start = -1.0f]() mutable {
        // Read on the first call, so the wait counts from when the line starts, not from when it
        // was parsed.
        if (start < 0) start = Time::unscaledTime();
        return Time::unscaledTime() - start >= seconds - 1e-4f;
    };
}

ScriptStep ScriptSteps::Frames(int frames) {
    return [frames, start = -1]() mutable {
        if (start < 0) start = Time::frameCount();
        return Time::frameCount() - start >= frames;
    };
}

ScriptStep ScriptSteps::Tap(Vec2 screen) {
    return [screen, stage = 0]() mutable {
        if (stage == 0) InjectFinger(SDL_FINGERDOWN, screen);
        if (stage == 1) InjectFinger(SDL_FINGERUP, screen);
        // Down on the first call, up on the second, done on the third.
        return ++stage > 2;
    };
}

ScriptStep ScriptSteps::Drag(Vec2 from, Vec2 to, float seconds) {
    return [from, to, seconds, stage = 0, start = 0.0f]() mutable {
        if (stage == 0) {
            InjectFinger(SDL_FINGERDOWN, from);
            start = Time::unscaledTime();
            stage = 1;
            return false;
        }
        if (stage == 1) {
            // A duration of 0 goes straight to t = 1, so one motion to the end point still comes
            // before the release.
            float t = seconds > 0 ? Mathf::Clamp01((Time::unscaledTime() - start) / seconds) : 1.0f;
            InjectFinger(SDL_FINGERMOTION, from + (to - from) * t);
            if (t >= 1.0f) stage = 2;
            return false;
        }
        if (stage == 2) {
            InjectFinger(SDL_FINGERUP, to);
            stage = 3;
            return false;
        }
        return true;
    };
}

ScriptStep ScriptSteps::Key(KeyCode key) {
    return [key, stage = 0]() mutable {
        if (stage == 0) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.scancode = Input::ScancodeFromKey(key);
            Input::HandleEvent(e);
            e.type = SDL_KEYUP;
            Input::HandleEvent(e);
        }
        return ++stage > 2;
    };
}

ScriptStep ScriptSteps::Deferred(std::function<ScriptStep()> make) {
    return [make = std::move(make), inner = ScriptStep()]() mutable {
        if (!inner) inner = make();
        // An empty step from make counts as done; otherwise the new step gets its first call in
        // this same frame.
        return !inner || inner();
    };
}

}  // namespace engine
