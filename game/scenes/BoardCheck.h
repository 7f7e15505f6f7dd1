#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// What a player sees of the board at rest: the HUD's rects, the board's part of the screen, the rooms
// drawn there and the power labels. Problems() names a board under a HUD element or the banner, every
// drawn room (the part the camera draws) that one covers, every room the hero may go to next (a
// framed neighbour or an unlocked room that holds a character) not wholly on the board, and every two
// power labels that overlap. Rects are canvas pixels of the reference canvas, origin top left, as
// scripts give them.
class BoardCheck {
  public:
    struct Named {
        std::string name;
        engine::Rect rect;
    };

    static std::vector<Named> Hud();
    static engine::Rect Banner();
    // Where the camera draws the castle.
    static engine::Rect Board();
    // Every shown room that the camera draws, cut to the board.
    static std::vector<Named> DrawnRooms();
    // The hero's room and the rooms it may go to next that hold a character, whole.
    static std::vector<Named> ReachableRooms();
    static std::vector<Named> PowerLabels();
    static std::vector<std::string> Problems();
    // The state field: HUD, board, banner, drawn and reachable rooms, labels.
    static nlohmann::ordered_json State();
};
