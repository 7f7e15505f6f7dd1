#pragma once

// The three ways the player moves the hero.
enum class WayInRoom : int { NONE = 0, DRAG = 1, CLICK = 2, SWIPE = 3 };
