/*
 * Holds the target and both end positions of a sliding transition; the target is a handle, tested
 * before each move, so a missing rectangle skips the move.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UITransition.h"

// Tweens a rectangle's anchored position from `from` to `to`.
class UIAnchorPosition : public UITransition {
  public:
    engine::Handle<engine::RectTransform> target;
    engine::Vec2 from;
    engine::Vec2 to;
    bool snapping = false;

    void Reset();
    void CopyStartState();
    void CopyFinishState();

    void ResetState() override;
    void DoTransition(std::function<void()> onCompleted) override;
};
