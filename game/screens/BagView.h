#pragma once
#include <optional>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/play/actors/CharBase.h"
#include "game/play/actors/CharStack.h"
#include "game/screens/CharStackView.h"

class BagFrame;
class CharBase;
class HeroMain;

// One slot of the bag: a collected stack; a weapon not in hand can be equipped from here.
class BagView : public engine::Behaviour {
  public:
    std::optional<CharStack> model;
    engine::Handle<CharStackView> charStackView;
    engine::Handle<engine::Button> btn_Use;
    engine::Handle<engine::GameObject> obj_Using;
    // The pulse of the weapon in hand; runs only while that marker shows.
    engine::TweenHandle dotAnim;
    engine::Handle<BagFrame> bagFrame;
    engine::Handle<CharBase> charBase;

    BagView() = default;
    BagView(const BagView& other);

    HeroMain* Hero() const;
    void Init(BagFrame* bagPanel);
    void Show(const std::optional<CharStack>& itemStack);
    void UseWeapon();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Pulse(bool on);
};
