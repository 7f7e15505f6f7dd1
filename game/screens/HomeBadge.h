#pragma once
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"

// A pulsing mark on a Home button while something waits there: a free spin, or a day to claim. It
// follows the record and the device clock, which can change while Home is open.
class HomeBadge : public engine::Behaviour {
  public:
    enum class Kind { SPIN, DAILY };

    Kind kind = Kind::SPIN;
    engine::Handle<engine::GameObject> obj_Badge;

    static bool Waiting(Kind kind);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Refresh();

  private:
    engine::TweenHandle pulse;
    float nextCheck = 0;
};
