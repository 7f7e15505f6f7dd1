/*
 * Names the stages of a level load, carried by EventKey::LoadLevel.
 */
#pragma once

enum class StatusLoadLevel : int { NONE = 0, START = 1, END = 2 };
