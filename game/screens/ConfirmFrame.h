#pragma once
#include <functional>
#include <string>

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/FrameBase.h"

// A yes-or-no question over the screen (leave the level, quit the game). Yes acts once per opening.
class ConfirmFrame : public FrameBase {
  public:
    engine::Handle<engine::Text> txtMessage;
    engine::Handle<engine::Button> btnYes;
    engine::Handle<engine::Button> btnNo;

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Ask(const std::string& message, std::function<void()> onYes);
    void Answer(bool yes);

  private:
    std::function<void()> pending;
};
