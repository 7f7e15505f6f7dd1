/*
 * Gives plain CharItem behaviour its own type for registration.
 */
#pragma once
#include "game/actors/CharItem.h"

class ItemLock : public CharItem {};
