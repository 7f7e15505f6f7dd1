/*
 * Declares the form that collects stars and a comment inside the game and closes itself after
 * submitting.
 */
#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/effects/DisplayObjects.h"
#include "game/screens/FrameBase.h"
#include "game/screens/RateStarII.h"

// The in-game feedback form after a rating of fewer than five stars; submitting marks the player as rated.
class RateFrameFake : public FrameBase {
  public:
    engine::Handle<engine::RectTransform> txt_InfoGame;
    engine::Handle<engine::RectTransform> obj_lstStar;
    std::vector<engine::Handle<RateStarII>> lstStar;
    // Hidden by SetupStep1 and shown once the star row has finished sliding.
    engine::Handle<engine::GameObject> obj_txt_areacmt;
    engine::Handle<DisplayObjects> displayCouple;
    engine::Handle<engine::Button> btn_NotNow, btn_Cancel, btn_Submit, btn_Thanks;
    // One slot for both the row's slide and the delayed close after submitting; kill the running
    // one before assigning another.
    engine::TweenHandle tween;

    RateFrameFake() = default;
    RateFrameFake(const RateFrameFake& other);

    void Awake() override;
    void OnDisable() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Hide(std::function<void()> onCompleted, bool instant) override;

    void SetupStep1();
    void SelectStar(RateStarII* rateStarII);
    void Submit();

  private:
    // True from the first Hide until the next OnShow, so the closing side effects run once per
    // showing.
    bool closing = false;
};
