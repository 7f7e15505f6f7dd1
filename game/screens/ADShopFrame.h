#pragma once
#include "game/screens/FrameBase.h"

// The advertisement shop: its offers are ItemADShop components laid out on the screen.
class ADShopFrame : public FrameBase {};
