#pragma once
#include <string>

#include "engine/object/Component.h"

class EnemyNormal;
class PrincessCS;

// Fits the drawing to the character once it is placed and its data is known: an enemy gets the
// skeleton of its family and variant, the princess hers, an item its icon.
class CharLook : public engine::Behaviour {
  public:
    void Awake() override;

  private:
    void DressEnemy(EnemyNormal& enemy, engine::GameObject& display, const std::string& charName);
    void DressPrincess(PrincessCS& princess, engine::GameObject& display);
};
