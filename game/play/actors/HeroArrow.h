#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "game/data/EventKey.h"

namespace engine {
class SpriteRenderer;
}
class HeroMain;
class HeroBag;

// The marker over the hero: the icon of the first quest item in the bag, or the default arrow.
class HeroArrow : public engine::Behaviour {
  public:
    std::string defaulArrow = "icons/arrow";
    float hightTarget = 0.6f;
    engine::Handle<engine::SpriteRenderer> spriteArrow;
    engine::Handle<::HeroMain> heroMain;

    HeroBag* heroBag() const;
    // The picture last set (its art is looked up by name).
    const std::string& Picture() const { return picture; }

    void OnEnable() override;
    void OnDisable() override;
    void OnBagChange(const EventKey::EventBagChange& evt);
    void SetupArrow(const std::string& pictureName);
    void SetDisplayArrow(bool show);

  private:
    std::string picture;
};
