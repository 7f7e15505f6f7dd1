/*
 * Works out where an orthographic camera stands, and how large its view must be, to show one room
 * with its surroundings or the whole level. FrameRoom counts the cells to show on each side, takes
 * the room's middle from RoomPosition and turns the resulting box into a size with OrthoSize.
 * RoomInView repeats that framing and tests that the room itself still lies inside it.
 */
#include "tools/levels/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "tools/levels/CellType.h"

namespace levels {
namespace {

bool Inside(const LevelModel& m, int x, int y) { return x >= 0 && y >= 0 && x < m.cols && y < m.rows; }
bool One(int t) { return t == CELL_NORMAL || t == CELL_INACTIVE || t == CELL_NONE; }

// Cells to show beyond the room on one side: 2 for the facing half of a big room, 1 for one cell.
int Count(const LevelModel& m, int x, int y, int bigA, int bigB) {
    if (!Inside(m, x, y)) return 0;
    int t = m.CellType(x, y);
    if (t == bigA || t == bigB) return 2;
    return One(t) ? 1 : 0;
}

int BigCount(const LevelModel& m, int x0, int y0, int x1, int y1, int bigA, int bigB) {
    if (!Inside(m, x0, y0)) return 0;
    auto big = [&](int x, int y) {
        int t = m.CellType(x, y);
        return Inside(m, x, y) && (t == bigA || t == bigB);
    };
    // One facing quarter of a big room is enough for 2. Anything else inside the grid, even an
    // empty cell, gives 1.
    return big(x0, y0) || big(x1, y1) ? 2 : 1;
}

}  // namespace

double CameraFraming::OrthoSize(double w, double h, double aspect) {
    // The result is half the view's height. A 9 by 8 box at aspect 0.5625 is too wide for its
    // height, so the width decides: 0.5 * 9 / 0.5625 = 8.
    return 0.5 * (w / h > aspect ? w / aspect : h);
}

void CameraFraming::RoomPosition(const LevelModel& model, const RoomInfo& room, double& x, double& y) {
    double cx = room.big ? room.x - 0.5 : room.x;
    double cy = room.big ? room.y - 0.5 : room.y;
    // The grid is centred on the origin with y growing upward: in a 3x3 grid, cell (0, 0) lands
    // one cell left and one cell up.
    x = (cx - (model.cols - 1) * 0.5) * kCellW;
    y = ((model.rows - 1) * 0.5 - cy) * kCellH;
}

Framing CameraFraming::FrameRoom(const LevelModel& m, const LevelRules& rules, int r, double aspect) {
    const RoomInfo& room = rules.Rooms()[static_cast<size_t>(r)];
    const int x = room.x, y = room.y;
    int up, down, right, left, own = room.big ? 2 : 1;
    if (room.big) {
        up = BigCount(m, x - 1, y - 2, x, y - 2, BIG_BL, BIG_BR);
        down = BigCount(m, x - 1, y + 1, x, y + 1, BIG_TL, BIG_TR);
        right = BigCount(m, x + 1, y - 1, x + 1, y, BIG_TL, BIG_BL);
        left = BigCount(m, x - 2, y - 1, x - 2, y, BIG_TR, BIG_BR);
    } else {
        up = Count(m, x, y - 1, BIG_BL, BIG_BR);
        down = Count(m, x, y + 1, BIG_TL, BIG_TR);
        right = Count(m, x + 1, y, BIG_TL, BIG_BL);
        left = Count(m, x - 1, y, BIG_TR, BIG_BR);
        auto at = [&](int cx, int cy, int t) { return Inside(m, cx, cy) && m.CellType(cx, cy) == t; };
        // A big room that touches at a corner reaches two cells along both axes, so both sides
        // widen to 2.
        if (at(x + 1, y - 1, BIG_BL)) right = up = 2;
        if (at(x + 1, y + 1, BIG_TL)) right = down = 2;
        if (at(x - 1, y - 1, BIG_BR)) left = up = 2;
        if (at(x - 1, y + 1, BIG_TR)) left = down = 2;
    }
    double px, py;
    RoomPosition(m, room, px, py);
    Framing f;
    // With right 2, left 0 and a single-cell room, the box runs from -0.5 to 2.5 cells, so its
    // middle is 1 cell to the right.
    f.centerX = px + (right - left) * 0.5 * kCellW;
    f.centerY = py + (up - down) * 0.5 * kCellH;
    f.size = OrthoSize((left + own + right) * kCellW + 1, (down + own + up) * kCellH + 1, aspect);
    int above = rules.RoomByIndexCell(x, room.big ? y - 2 : y - 1);
    // The size is already fixed here, so this shift can push the room out at the bottom, which
    // RoomInView detects.
    if (y == m.rows - 1 && above >= 0) f.centerY += kCellH;
    return f;
}

Framing CameraFraming::FrameLevel(const LevelModel& model, double aspect) {
    Framing f;
    f.size = OrthoSize(model.cols * kCellW + 1, model.rows * kCellH + 1, aspect);
    return f;
}

bool CameraFraming::RoomInView(const LevelModel& model, const LevelRules& rules, int r, double aspect) {
    const RoomInfo& room = rules.Rooms()[static_cast<size_t>(r)];
    Framing f = FrameRoom(model, rules, r, aspect);
    double px, py;
    RoomPosition(model, room, px, py);
    const double own = room.big ? 2.0 : 1.0, eps = 1e-6;
    const double halfW = f.size * aspect, halfH = f.size;
    return std::abs(px - f.centerX) + own * kCellW * 0.5 <= halfW + eps &&
           std::abs(py - f.centerY) + own * kCellH * 0.5 <= halfH + eps;
}

}  // namespace levels
