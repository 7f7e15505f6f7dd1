#pragma once
#include "game/screens/FrameBase.h"

// The frame templates of the shop family (skin shop, advertisement shop, bag), kept in Resources under
// "Screens/<Frame>" like the other screens.
class ShopTemplates {
  public:
    static FrameBase* ShopFrame();
    static FrameBase* BagFrame();
    static FrameBase* ADShopFrame();
};
