#pragma once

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

}  // namespace levels
