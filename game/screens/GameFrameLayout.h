#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

class GameFrame;

// Where the in-level HUD sits on screen at rest (side controls shown), and the parts of the screen it
// leaves free for the board. Rects are screen pixels, origin bottom left, y up.
class GameFrameLayout {
  public:
    struct Element {
        std::string name;
        engine::Rect rect;
    };

    // The title, the side controls with their captions, the minimap and the debug toggle.
    static std::vector<Element> HudRects(const GameFrame& frame);
    // The banner strip across the bottom of the screen.
    static engine::Rect BannerRect();
    // The largest rectangles between the title, the banner and the side controls, biggest first, in
    // normalised viewport coordinates (y up).
    static std::vector<engine::Rect> FreeAreas(const std::vector<Element>& hud, engine::Rect banner,
                                               engine::Vec2 screen);
    static bool Overlaps(engine::Rect a, engine::Rect b);
};
