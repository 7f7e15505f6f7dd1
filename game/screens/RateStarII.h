/*
 * Declares a star that knows its index and its form, and leaves the selection to that form.
 */
#pragma once
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"

// Declared rather than included, because the form's header includes this one.
class RateFrameFake;

// A star of the feedback form; tapping it picks that many stars.
class RateStarII : public engine::Behaviour {
  public:
    // Compared by the form's SelectStar, so it must rise along the row.
    int index = 0;
    engine::Handle<engine::Button> btn_Star;
    engine::Handle<engine::GameObject> obj_Active;
    engine::Handle<RateFrameFake> rateFake;

    RateStarII() = default;
    RateStarII(const RateStarII& other) = default;

    int Index() const { return index; }
    void Awake() override;
    void Init(RateFrameFake* fake);
    void ButtonRate();
    void SetActive(bool active);
};
