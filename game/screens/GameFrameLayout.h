#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class GameFrame;
namespace engine {
class Component;
}

// Where the in-level HUD sits on screen at rest (side controls shown), and the part of the screen it
// leaves to the board. Rects are screen pixels, origin bottom left, y up.
class GameFrameLayout {
  public:
    struct Element {
        std::string name;
        engine::Rect rect;
    };

    // The title, the side controls with their captions and badges, the overview's back button and
    // marker, the minimap and the debug toggle.
    static std::vector<Element> HudRects(const GameFrame& frame);
    // The banner strip across the bottom of the screen.
    static engine::Rect BannerRect();
    // The board's own part of the screen: the whole width between the lowest element of the top band
    // and the highest of the bottom band (elements above the middle of the screen are the top band),
    // clear of the banner, in normalised viewport coordinates (y up). The whole screen when the bands
    // leave no room.
    static engine::Rect BoardRect(const std::vector<Element>& hud, engine::Rect banner, engine::Vec2 screen);
    static bool Overlaps(engine::Rect a, engine::Rect b);
    // A fingerprint of everything the board's part of the screen depends on: the screen, the canvas
    // scale, the banner, the camera, which optional controls show and where the moving ones stand. The
    // same fingerprint as last frame means the same board, so the HUD need not be measured again.
    static uint64_t InputsKey(const GameFrame& frame, const engine::Component* camera);
};
