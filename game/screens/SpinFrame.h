#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/data/EventKey.h"
#include "game/data/ItemStack.h"
#include "game/meta/CountDown.h"
#include "game/presentation/effects/DisplayObjects.h"
#include "game/screens/FrameBase.h"
#include "game/screens/ItemStackView.h"
#include "game/screens/SpinArrow.h"

class SpinSave;

// The lucky wheel: a free spin every 30 minutes or one per rewarded advertisement. The segment the wheel
// will rest under the pointer is paid the moment the spin is used; the turn and the icons only show it.
class SpinFrame : public FrameBase {
  public:
    static constexpr float SPIN_TIME = 5;
    static constexpr float IDLE_TURN_TIME = 50;
    static constexpr const char* SPINNING_NOTICE = "The wheel is spinning !";
    static constexpr const char* ADS_NOTICE = "Ads are not ready!";

    std::vector<engine::Handle<ItemStackView>> lstView;
    std::vector<ItemStack> lstReward;
    engine::Handle<engine::Transform> wheel;
    // Fraction of the spin's turn reached at a fraction of its time.
    std::function<float(float)> spinCurve;
    engine::Handle<SpinArrow> arrow;
    engine::Handle<DisplayObjects> obj_FreeSpin;
    engine::Handle<engine::Button> btn_FreeSpin;
    engine::Handle<CountDown> countDown;
    engine::Handle<engine::Button> btn_AdsSpin;
    engine::Handle<engine::Button> btnHome;

    engine::TweenHandle tween;
    bool isWheel = false;
    bool canGetFree = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Hide(std::function<void()> onCompleted, bool instant) override;
    using FrameBase::Hide;

    void DoSpinFree();
    void DoSpinAds();
    void DoSpin();
    void TargetCell();
    void Check();
    void ShowBtnFree();
    void EventShowBtnFree(const EventKey::SpinChange& e);

    // The wheel's angle as the engine reports it, in [0, 360).
    float WheelAngle() const;
    // The index in lstView of the segment under the pointer, -1 before any contact.
    int PointerIndex() const;
    // The index in lstView of the segment that rests under the pointer with the wheel at `wheelZ`.
    int SegmentAtRest(float wheelZ) const;
    // The wheel for the scripted sessions' state line.
    static nlohmann::json State();

  private:
    static SpinSave* Save();
    void StartIdle();
    void Payout();
    // The segment paid for the spin that runs, shown when the wheel stops.
    int prizeIndex = -1;
    void CheckTimerDrift();
    // Where the countdown was started, to notice a device clock moved while it runs.
    float countShownAt = 0;
    long long countShownSpan = 0;
    float nextDriftCheck = 0;
};
