#pragma once
#include <vector>

#include "game/play/level/CellData.h"

// One row of the grid, leftmost cell first.
class RowData {
  public:
    std::vector<CellData> lstCellLevel;

    const std::vector<CellData>& LstCellLevel() const { return lstCellLevel; }
    bool operator==(const RowData&) const = default;
};
