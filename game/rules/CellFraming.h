#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "game/rules/CellType.h"

namespace levels {

// Neighbour cells that count as one cell, and the four halves of big rooms, in the caller's cell type
// (the layout's integers).
template <class Cell>
struct FramingCells {
    std::vector<Cell> amountOne{Cell(CELL_NORMAL), Cell(CELL_INACTIVE), Cell(CELL_NONE)};
    std::vector<Cell> bl_br{Cell(BIG_BL), Cell(BIG_BR)};
    std::vector<Cell> tl_tr{Cell(BIG_TL), Cell(BIG_TR)};
    std::vector<Cell> tl_bl{Cell(BIG_TL), Cell(BIG_BL)};
    std::vector<Cell> tr_br{Cell(BIG_TR), Cell(BIG_BR)};
};

// What the camera frames around a room: the room and as much of each neighbour as the layout says.
// Header-only so the game's camera and the level tools frame exactly the same area.
class CellFraming {
  public:
    static constexpr float HIGH_CELL = 3.05f;
    static constexpr float WIDTH_CELL = 5.025f;
    // The game's cell, widened so the tools' sums match the game's.
    static constexpr double W = WIDTH_CELL;
    static constexpr double H = HIGH_CELL;

    // The framed area: its centre relative to the room's centre and its size, world units.
    struct Area {
        double offsetX = 0, offsetY = 0;
        double width = 0, height = 0;
    };

    // 0.5 x (w / aspect when w / h > aspect, else h): the area fits the whole screen.
    static double OrthoSize(double w, double h, double aspect) {
        return 0.5 * (h > 0 && w / h > aspect ? w / aspect : h);
    }

    // cellAt(x, y) gives a cell's type, or nothing outside the grid. (No bottom-row lift: the framed
    // area is centred in the screen part above the banner, so the bottom row is never covered.)
    template <class Cell, class CellAt>
    static Area Frame(const CellAt& cellAt, int x, int y, bool big, const FramingCells<Cell>& cells) {
        auto in = [](const std::vector<Cell>& list, std::optional<Cell> c) {
            return c && std::find(list.begin(), list.end(), *c) != list.end();
        };
        auto is = [&](int cx, int cy, int t) { return cellAt(cx, cy) == Cell(t); };
        int left = 0, right = 0, up = 0, down = 0, own = 1;
        if (!big) {
            auto count = [&](int cx, int cy, const std::vector<Cell>& two) {
                const std::optional<Cell> c = cellAt(cx, cy);
                return in(two, c) ? 2 : in(cells.amountOne, c) ? 1 : 0;
            };
            up = count(x, y - 1, cells.bl_br);
            down = count(x, y + 1, cells.tl_tr);
            right = count(x + 1, y, cells.tl_bl);
            left = count(x - 1, y, cells.tr_br);
            if (is(x + 1, y - 1, BIG_BL)) right = up = 2;
            if (is(x + 1, y + 1, BIG_TL)) right = down = 2;
            if (is(x - 1, y - 1, BIG_BR)) left = up = 2;
            if (is(x - 1, y + 1, BIG_TR)) left = down = 2;
        } else {
            own = 2;
            auto count = [&](int x0, int y0, int x1, int y1, const std::vector<Cell>& two) {
                if (!cellAt(x0, y0)) return 0;
                return in(two, cellAt(x0, y0)) || in(two, cellAt(x1, y1)) ? 2 : 1;
            };
            up = count(x - 1, y - 2, x, y - 2, cells.bl_br);
            down = count(x - 1, y + 1, x, y + 1, cells.tl_tr);
            right = count(x + 1, y - 1, x + 1, y, cells.tl_bl);
            left = count(x - 2, y - 1, x - 2, y, cells.tr_br);
        }
        Area a;
        a.offsetX = (right - left) * 0.5 * W;
        a.offsetY = (up - down) * 0.5 * H;
        a.width = (left + own + right) * W + 1;
        a.height = (down + own + up) * H + 1;
        return a;
    }

    // The whole castle, centred on the origin.
    static Area Level(int cols, int rows) { return {0, 0, cols * W + 1, rows * H + 1}; }
};

}  // namespace levels
