#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "game/data/EventKey.h"
#include "game/presentation/rig/RigUIBase.h"

// The hero on the home screen: the player's skin with a random weapon, cycling through animations.
class HomeHeroRig : public engine::Behaviour {
  public:
    engine::Handle<RigUIBase> rig;
    float timeDelay = 5;
    int timeDoAnim = 5;
    std::vector<std::string> lstAnim;
    std::vector<std::string> skinWeapon;
    int curTime = 0;
    engine::TweenHandle tween;

    HomeHeroRig() = default;
    HomeHeroRig(const HomeHeroRig& other);

    void ShowSkin();
    void ChangeAnim();
    void OnSkinChange(const EventKey::EventSkinChange& e);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void OnLoop();
};
