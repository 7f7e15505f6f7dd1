#pragma once
#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "game/ui/UITransition.h"

// Tweens a transform's local scale from `from` to `to`.
class UIScale : public UITransition {
  public:
    engine::Handle<engine::Transform> target;
    engine::Vec3 from{1, 1, 1};
    engine::Vec3 to{1, 1, 1};

    // Authoring: the component's own transform.
    void Reset() { target = transform(); }
    void CopyStartState();
    void CopyFinishState();

    void ResetState() override;
    void DoTransition(std::function<void()> onCompleted) override;
};
