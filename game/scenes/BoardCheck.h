#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// What a player sees of the board at rest: the HUD's rects, the rooms the camera frames around the
// hero and the power labels. Problems() names every framed room with a character that a HUD element
// or the banner covers and every two power labels that overlap. Rects are canvas pixels of the
// reference canvas, origin top left, as scripts give them.
class BoardCheck {
  public:
    struct Named {
        std::string name;
        engine::Rect rect;
    };

    static std::vector<Named> Hud();
    static engine::Rect Banner();
    // Rooms inside the camera's framing of the hero's room that hold a character.
    static std::vector<Named> FramedRooms();
    static std::vector<Named> PowerLabels();
    static std::vector<std::string> Problems();
    // The state field: HUD, banner, framed rooms and labels.
    static nlohmann::ordered_json State();
};
