#pragma once
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/input/TriggerHandler2D.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "game/screens/ItemStackView.h"

// The wheel's fixed pointer: remembers the segment it touched last, ticks and reports each change.
class SpinArrow : public engine::Behaviour, public engine::ITriggerHandler2D {
  public:
    // Child index of a segment view's highlight image.
    static constexpr int HIGHLIGHT_CHILD = 2;

    std::shared_ptr<engine::AudioClip> audioSound;
    bool onSound = true;

    void SetCallbackEnter(std::function<void()> action) { callbackcEnter = std::move(action); }
    ItemStackView* ViewCol() const { return viewCol.Get(); }
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static engine::Image* Highlight(ItemStackView* view);

  private:
    std::function<void()> callbackcEnter;
    engine::Handle<ItemStackView> viewCol;
};
