#pragma once
#include <algorithm>

#include "engine/core/Math.h"
#include "game/play/level/CellDataType.h"
#include "game/play/level/RoomDirectionSupport.h"
#include "game/rules/CellFraming.h"

// What the camera frames around a room (the rules' framing, in the game's cell type), and how that area
// sits in the part of the screen the HUD leaves free.
class RoomFraming {
  public:
    // The game's cell, widened so the tools' sums match the game's.
    static constexpr double W = RoomDirectionSupport::WIDTH_CELL;
    static constexpr double H = RoomDirectionSupport::HIGH_CELL;

    using Cells = levels::FramingCells<CellDataType>;
    using Area = levels::CellFraming::Area;

    // The camera for an area: orthographic size, and the shift of the camera from the area's centre per
    // unit of size (so a caller keeping another size still centres the area in the free part).
    struct View {
        double size = 0;
        double shiftX = 0, shiftY = 0;
    };

    static double OrthoSize(double w, double h, double aspect) {
        return levels::CellFraming::OrthoSize(w, h, aspect);
    }
    template <class CellAt>
    static Area Frame(const CellAt& cellAt, int x, int y, bool big, const Cells& cells = Cells()) {
        return levels::CellFraming::Frame(cellAt, x, y, big, cells);
    }
    static Area Level(int cols, int rows) { return levels::CellFraming::Level(cols, rows); }

    // The view that puts a w x h area, centred, inside free (normalised viewport, y up) of a screen
    // of the given aspect.
    static View Fit(double w, double h, double aspect, engine::Rect free = {0, 0, 1, 1}) {
        const double fw = std::max(free.width, 0.05f), fh = std::max(free.height, 0.05f);
        View v;
        v.size = 0.5 * std::max(w / (aspect * fw), h / fh);
        const engine::Vec2 c = free.center();
        v.shiftX = -(c.x - 0.5) * 2 * aspect;
        v.shiftY = -(c.y - 0.5) * 2;
        return v;
    }
};
