/*
 * Gives plain CharItem behaviour a type that registers separately.
 */
#pragma once
#include "game/actors/CharItem.h"

class ItemBoom : public CharItem {};
