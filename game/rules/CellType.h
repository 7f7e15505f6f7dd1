#pragma once
#include <array>
#include <vector>

namespace levels {

// A layout cell's kind, by the integer the level files store.
enum CellType : int {
    CELL_NONE = 0,
    CELL_NORMAL = 1,
    CELL_INACTIVE = 2,
    BIG_TL = 3,
    BIG_TR = 4,
    BIG_BL = 5,
    BIG_BR = 6
};

// The cells a room's doors open onto: above, below, right and left of a small room at (x, y); the eight
// around a big room, counted from its index cell (x, y).
inline std::vector<std::array<int, 2>> NeighbourCells(int x, int y, bool big) {
    if (big)
        return {{x - 1, y - 2}, {x, y - 2}, {x - 1, y + 1}, {x, y + 1},
                {x + 1, y - 1}, {x + 1, y}, {x - 2, y - 1}, {x - 2, y}};
    return {{x, y - 1}, {x, y + 1}, {x + 1, y}, {x - 1, y}};
}

}  // namespace levels
