#pragma once
#include "game/screens/FrameBase.h"

// The in-level pop-up that asks how to pay for a hint once the free ones are used; and the hint's
// `state` field and script command (wait-hint [S]: until the hint's search and question are over).
class HintTemplates {
  public:
    static FrameBase* HintOfferFrame();
    static void Register();
};
