#pragma once
#include <functional>

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "game/screens/FrameBase.h"

// Once the free hints are used: a hint for a rewarded advertisement or for gems, or none. One answer per
// opening.
class HintOfferFrame : public FrameBase {
  public:
    engine::Handle<engine::Button> btnAd;
    engine::Handle<engine::Button> btnGems;
    engine::Handle<engine::Button> btnNo;

    enum class Choice { AD, GEMS, NONE };
    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Ask(std::function<void(Choice)> onAnswer);
    void Answer(Choice choice);
    // Closed any other way (the back key): the answer is no.
    void Hide(std::function<void()> onCompleted, bool instant) override;
    using FrameBase::Hide;

  private:
    std::function<void(Choice)> pending;
};
