/*
 * Gives this item a distinct type with CharItem's behaviour unchanged.
 */
#pragma once
#include "game/play/actors/CharItem.h"

class ItemBoom : public CharItem {};
