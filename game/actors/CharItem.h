#pragma once
#include "game/actors/CharBase.h"

// A collectable the hero puts into its bag.
class CharItem : public CharBase {};
