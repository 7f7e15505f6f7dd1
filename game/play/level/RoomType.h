/*
 * Lists the room kinds and converts a raw integer to one, giving nullopt outside 0 to 4.
 */
#pragma once
#include <optional>

enum class RoomType : int { NONE = 0, NORMAL = 1, BIG = 2, INACTIVE = 3, BIG_NOBORDER = 4 };

constexpr std::optional<RoomType> RoomTypeFromInt(int value) {
    if (value < 0 || value > 4) return std::nullopt;
    return static_cast<RoomType>(value);
}
