/*
 * Turns grid cells into camera centres and orthographic sizes. FrameRoom lets CellFraming choose
 * the area around a room, shifts it by the room's RoomPosition and sizes it for the aspect;
 * FrameLevel does the same for the whole grid, whose centre is the origin. RoomInView reruns
 * FrameRoom to test the result. Room indices are not range-checked, so callers must pass a valid
 * one.
 */
#include "game/rules/CameraFraming.h"

#include <cmath>
#include <optional>

#include "game/rules/CellType.h"

namespace levels {

double CameraFraming::OrthoSize(double w, double h, double aspect) {
    return CellFraming::OrthoSize(w, h, aspect);
}

// A big room is stored by its bottom-right cell, so half a cell is taken off to reach its middle:
// cell (1, 1) gives (0.5, 0.5). Rows count downwards while y grows upwards, hence the swapped
// subtraction.
void CameraFraming::RoomPosition(const LevelModel& model, const RoomInfo& room, double& x, double& y) {
    double cx = room.big ? room.x - 0.5 : room.x;
    double cy = room.big ? room.y - 0.5 : room.y;
    x = (cx - (model.cols - 1) * 0.5) * kCellW;
    y = ((model.rows - 1) * 0.5 - cy) * kCellH;
}

Framing CameraFraming::FrameRoom(const LevelModel& m, const LevelRules& rules, int r, double aspect) {
    const RoomInfo& room = rules.Rooms()[static_cast<size_t>(r)];
    auto cellAt = [&m](int x, int y) -> std::optional<levels::CellType> {
        if (x < 0 || y < 0 || x >= m.cols || y >= m.rows) return std::nullopt;
        const int type = m.CellType(x, y);
        if (type < CELL_NONE || type > BIG_BR) return std::nullopt;
        return static_cast<levels::CellType>(type);
    };
    const CellFraming::Area a =
        CellFraming::Frame(cellAt, room.x, room.y, room.big, FramingCells<levels::CellType>());
    double px, py;
    RoomPosition(m, room, px, py);
    Framing f;
    f.centerX = px + a.offsetX;
    f.centerY = py + a.offsetY;
    f.size = OrthoSize(a.width, a.height, aspect);
    return f;
}

Framing CameraFraming::FrameLevel(const LevelModel& model, double aspect) {
    const CellFraming::Area a = CellFraming::Level(model.cols, model.rows);
    Framing f;
    f.size = OrthoSize(a.width, a.height, aspect);
    return f;
}
bool CameraFraming::RoomInView(const LevelModel& model, const LevelRules& rules, int r, double aspect) {
    const RoomInfo& room = rules.Rooms()[static_cast<size_t>(r)];
    Framing f = FrameRoom(model, rules, r, aspect);
    double px, py;
    RoomPosition(model, room, px, py);
    // The tolerance keeps a room that exactly fills the view from failing on rounding.
    const double own = room.big ? 2.0 : 1.0, eps = 1e-6;
    const double halfW = f.size * aspect, halfH = f.size;
    return std::abs(px - f.centerX) + own * kCellW * 0.5 <= halfW + eps &&
           std::abs(py - f.centerY) + own * kCellH * 0.5 <= halfH + eps;
}

}  // namespace levels
