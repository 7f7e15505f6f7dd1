/*
 * Numbers the four directions from 1, leaving 0 for none.
 */
#pragma once

enum class Direction : int { NONE = 0, TOP = 1, BOT = 2, RIGHT = 3, LEFT = 4 };
