#pragma once

// How a one-cell room touches another room.
enum class RoomDirection : int {
    NONE = 0,
    NOR_NOR_TOP = 1,
    NOR_NOR_BOT = 2,
    NOR_NOR_RIGHT = 3,
    NOR_NOR_LEFT = 4,
    NOR_BIG_TOP_0 = 5,
    NOR_BIG_TOP_1 = 6,
    NOR_BIG_BOT_0 = 7,
    NOR_BIG_BOT_1 = 8,
    NOR_BIG_RIGHT_0 = 9,
    NOR_BIG_RIGHT_1 = 10,
    NOR_BIG_LEFT_0 = 11,
    NOR_BIG_LEFT_1 = 12,
};
