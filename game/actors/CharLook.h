#pragma once
#include <string>

#include "engine/object/Component.h"

class SkeletonRig;
class SkeletonHeroRig;

// Fits the drawing to the character once it is placed: the cast's skeleton when its data loads
// (hero, enemy family, princess), otherwise the stand-in picture: its icon, or its family's tint.
class CharLook : public engine::Behaviour {
  public:
    void Awake() override;

  private:
    bool DressEnemy(SkeletonRig& seam, const std::string& typeAni, const std::string& charName);
    bool DressPrincess(SkeletonRig& seam);
    bool DressHero(SkeletonHeroRig& seam);
    void HideStandIn(engine::GameObject& display);
};
