#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "game/ui/UIAnimation.h"

class FrameManager;

// A full-screen or pop-up panel shown and hidden as a whole; created and found by its FrameManager.
class FrameBase : public engine::Behaviour {
  public:
    engine::Handle<UIAnimation> showAnimation;
    engine::Handle<UIAnimation> hideAnimation;
    engine::Handle<FrameManager> uiManager;

    void Init(FrameManager* manager);
    // The manager's entry point: activates, runs OnShow, reports completion at once.
    void Show(std::function<void()> onCompleted = nullptr);
    virtual void OnShow(std::function<void()> onCompleted, bool instant);
    virtual void Hide(std::function<void()> onCompleted, bool instant);
    void Hide() { Hide(nullptr, false); }
    bool IsShown() const;
    // A frame's pay-out buttons share one claim per opening: true for the first claim after each
    // showing, false for every later one (taps during the hide motion, a second rewarded ad).
    bool TakePayout();

  private:
    bool paidOut = false;
};
