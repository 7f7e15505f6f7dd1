#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/level/CellDataType.h"
#include "game/play/level/RoomDirectionSupport.h"

// What the camera frames around a room: the room and as much of each neighbour as the layout says,
// and how that area sits in the part of the screen the HUD leaves free. Header-only so the level tools
// frame exactly what the game shows.
class RoomFraming {
  public:
    // The game's cell, widened so the tools' sums match the game's.
    static constexpr double W = RoomDirectionSupport::WIDTH_CELL;
    static constexpr double H = RoomDirectionSupport::HIGH_CELL;

    // Neighbour cells that count as one cell, and the four halves of big rooms.
    struct Cells {
        std::vector<CellDataType> amountOne{CellDataType::NORMAL, CellDataType::INACTIVE, CellDataType::NONE};
        std::vector<CellDataType> bl_br{CellDataType::BIG_BL, CellDataType::BIG_BR};
        std::vector<CellDataType> tl_tr{CellDataType::BIG_TL, CellDataType::BIG_TR};
        std::vector<CellDataType> tl_bl{CellDataType::BIG_TL, CellDataType::BIG_BL};
        std::vector<CellDataType> tr_br{CellDataType::BIG_TR, CellDataType::BIG_BR};
    };

    // The framed area: its centre relative to the room's centre and its size, world units.
    struct Area {
        double offsetX = 0, offsetY = 0;
        double width = 0, height = 0;
    };

    // The camera for an area: orthographic size, and the shift of the camera from the area's centre per
    // unit of size (so a caller keeping another size still centres the area in the free part).
    struct View {
        double size = 0;
        double shiftX = 0, shiftY = 0;
    };

    // 0.5 x (w / aspect when w / h > aspect, else h): the area fits the whole screen.
    static double OrthoSize(double w, double h, double aspect) {
        return 0.5 * (h > 0 && w / h > aspect ? w / aspect : h);
    }

    // cellAt(x, y) gives a cell's type, or nothing outside the grid. (No bottom-row lift: the framed
    // area is centred in the screen part above the banner, so the bottom row is never covered.)
    template <class CellAt>
    static Area Frame(const CellAt& cellAt, int x, int y, bool big) {
        return Frame(cellAt, x, y, big, Cells());
    }
    template <class CellAt>
    static Area Frame(const CellAt& cellAt, int x, int y, bool big, const Cells& cells) {
        auto in = [](const std::vector<CellDataType>& list, std::optional<CellDataType> c) {
            return c && std::find(list.begin(), list.end(), *c) != list.end();
        };
        auto is = [&](int cx, int cy, CellDataType t) { return cellAt(cx, cy) == t; };
        int left = 0, right = 0, up = 0, down = 0, own = 1;
        if (!big) {
            auto count = [&](int cx, int cy, const std::vector<CellDataType>& two) {
                const auto c = cellAt(cx, cy);
                return in(two, c) ? 2 : in(cells.amountOne, c) ? 1 : 0;
            };
            up = count(x, y - 1, cells.bl_br);
            down = count(x, y + 1, cells.tl_tr);
            right = count(x + 1, y, cells.tl_bl);
            left = count(x - 1, y, cells.tr_br);
            if (is(x + 1, y - 1, CellDataType::BIG_BL)) right = up = 2;
            if (is(x + 1, y + 1, CellDataType::BIG_TL)) right = down = 2;
            if (is(x - 1, y - 1, CellDataType::BIG_BR)) left = up = 2;
            if (is(x - 1, y + 1, CellDataType::BIG_TR)) left = down = 2;
        } else {
            own = 2;
            auto count = [&](int x0, int y0, int x1, int y1, const std::vector<CellDataType>& two) {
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
