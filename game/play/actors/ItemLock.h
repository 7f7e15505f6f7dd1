/*
 * A separate type for this item, behaving exactly as CharItem does.
 */
#pragma once
#include "game/play/actors/CharItem.h"

class ItemLock : public CharItem {};
