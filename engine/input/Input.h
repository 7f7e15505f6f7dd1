#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// Polling input for the current frame. The platform (and scripted sessions) feed SDL events through
// HandleEvent; Update() turns what arrived since the last frame into this frame's touches and keys.
// The mouse's left button is finger 0; touch fingers take the lowest free ids. A finger changes
// phase at most once a frame (a press and release arriving together are seen on two frames).
// Positions are screen pixels (engine::Screen) with the origin at the bottom left, y up.
class Input {
  public:
    // Touch events with this device id come from scripts; they take the same path as real ones.
    static constexpr int64_t SYNTHETIC_TOUCH_ID = 0x5C41;

    static void HandleEvent(const SDL_Event& event);
    static void Update();
    static void Reset();

    // Sees every event as it enters the queue (a session being recorded); an empty one stops.
    using Observer = std::function<void(const InputEvent&)>;
    static void SetObserver(Observer observer);
    // Queues an event as if the platform had sent it (a session being replayed).
    static void Feed(const InputEvent& event);

    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vec3 mousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    // Takes this frame's press of the key, so that GetKeyDown answers false for it for the rest of the
    // frame: a screen drawn over everything keeps the press from reaching what lies beneath. Returns
    // whether there was a press to take.
    static bool UseKeyDown(KeyCode key);
    static bool anyKeyDown();

    static std::optional<KeyCode> KeyFromScancode(SDL_Scancode code);
    // "a".."z", "0".."9", "escape" (or "back"), "space", "return", ...; case-insensitive.
    static std::optional<KeyCode> KeyFromName(std::string_view name);
    static SDL_Scancode ScancodeFromKey(KeyCode key);
};

}  // namespace engine
