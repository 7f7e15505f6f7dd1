#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/screens/FrameBase.h"
#include "game/screens/RateStar.h"
#include "sdk/ReviewManager.h"

// The rating prompt after a win: five stars go to the platform's review, fewer to the feedback form.
class RateFrame : public FrameBase {
  public:
    std::vector<engine::Handle<engine::Button>> btnStar;
    engine::Handle<engine::Button> btnRate;
    std::vector<engine::Handle<RateStar>> lstStar;
    int starNumber = -1;
    std::string googlePlayBundleID;
    engine::Handle<engine::GameObject> areaRate;
    engine::Handle<engine::Button> btn_BackGround;
    engine::Handle<engine::Button> btn_Submit;

    RateFrame() = default;
    RateFrame(const RateFrame& other);

    void Awake() override;
    void OnDisable() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

    void DoClick(int star);
    void ShowStar();
    void Rate();
    void ShowInAppReviewAndroi();
    // The web store page of the package.
    std::string StoreUrl() const;
    bool ReviewRunning() const { return reviewing; }

  private:
    engine::Routine RequestReview();
    std::shared_ptr<sdk::ReviewManager::PlayReviewInfo> reviewInfo;
    bool reviewing = false;
};
