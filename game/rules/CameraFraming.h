#pragma once
#include "game/rules/CellFraming.h"
#include "game/rules/LevelModel.h"
#include "game/rules/LevelRules.h"

namespace levels {

struct Framing {
    double centerX = 0.0;
    double centerY = 0.0;
    double size = 0.0;  // orthographic size: half the visible height
};

// The in-game camera's framing of a room (the room and its neighbours, CellFraming), worked out
// from the layout alone; rooms stand on a grid centred on the origin.
class CameraFraming {
  public:
    // The game's cell size, so the tools frame what the player sees.
    static constexpr double kCellW = CellFraming::W;
    static constexpr double kCellH = CellFraming::H;

    static double OrthoSize(double w, double h, double aspect);
    static void RoomPosition(const LevelModel& model, const RoomInfo& room, double& x, double& y);
    static Framing FrameRoom(const LevelModel& model, const LevelRules& rules, int room, double aspect);
    static Framing FrameLevel(const LevelModel& model, double aspect);
    // True when the room lies wholly inside its own framing.
    static bool RoomInView(const LevelModel& model, const LevelRules& rules, int room, double aspect);
};

}  // namespace levels
