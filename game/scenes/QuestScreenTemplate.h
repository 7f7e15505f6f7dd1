#pragma once
#include "engine/ui/Button.h"
#include "game/screens/FrameBase.h"

// The quest screen's template ("Screens/QuestFrame") and the badge the Home quest button carries.
class QuestScreenTemplate {
  public:
    static FrameBase* QuestFrame();
    static void AddBadge(engine::Button* questButton);
};
