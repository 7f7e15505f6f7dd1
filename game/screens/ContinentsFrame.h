#pragma once
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/FrameBase.h"
#include "game/screens/TabManager.h"

// The world map of the first starts: holds the player for a while, lets them pick a continent, then
// hands over to the first level.
class ContinentsFrame : public FrameBase {
  public:
    engine::Handle<engine::Button> btn_Select;
    engine::Handle<engine::RectTransform> rectScrollView;
    engine::Handle<TabManager> tabManager;
    float timeHold = 15;
    float timeCount = 15;
    bool canShowV = false;
    int selectIndex = -1;
    bool runSkip = false;
    float topBanner = 200;
    float botBanner = 500;
    engine::TweenHandle tween;
    engine::TweenHandle tweenSkip;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Hide(std::function<void()> onCompleted, bool instant) override;
    void HalderSelect(int index);
    void StartSkip();
    // Fits the scroll view between the banner areas for a reference canvas height, and lays the
    // continents out in it.
    void FitScrollView(float referenceHeight);
    // Spreads the continents (tab slots, in tab order) down the map's height in two staggered columns,
    // smaller where the height is short of room for them whole.
    void LayOutLands(float mapHeight);
    bool Leaving() const { return leaving; }

  private:
    void RestartSkip(float seconds);
    bool leaving = false;
};
