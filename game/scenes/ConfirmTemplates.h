#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/FrameBase.h"
#include "game/ui/UIKit.h"

// The yes-or-no pop-up the back key opens.
class ConfirmTemplates {
  public:
    static FrameBase* ConfirmFrame();
    // A question's card over a dimmer, drawn and touched above a guide's overlay.
    static engine::RectTransform* QuestionCard(engine::GameObject* go, const std::string& title,
                                               engine::Vec2 size, UIKit::Style ribbon);
};
