/*
 * Numbers the cell kinds and converts raw integers to them, giving nullopt outside 0 to 6.
 */
#pragma once
#include <optional>

enum class CellDataType : int {
    NONE = 0,
    NORMAL = 1,
    INACTIVE = 2,
    BIG_TL = 3,
    BIG_TR = 4,
    BIG_BL = 5,
    BIG_BR = 6
};

constexpr std::optional<CellDataType> CellDataTypeFromInt(int value) {
    if (value < 0 || value > 6) return std::nullopt;
    return static_cast<CellDataType>(value);
}
