#pragma once
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/data/EventKey.h"
#include "game/guide/PointHand.h"
#include "game/guide/Tutorial.h"

// The zoom button's guide: the board is dimmed and the HUD's zoom button lifted above the dim.
class TutorialLevel1 : public Tutorial {
  public:
    engine::Handle<PointHand> pointHand;
    engine::Handle<engine::GameObject> backGround;
    engine::Handle<engine::Button> buttonZoom;
    engine::TweenHandle tween;

    TutorialLevel1() = default;
    TutorialLevel1(const TutorialLevel1& other);

    void Show(std::function<void()> callBack) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnHeroChangeRoom(const EventKey::EventHeroChangeRoom& evt);

  private:
    void End();
    void Unlisten();
    int clickToken = 0;
};
