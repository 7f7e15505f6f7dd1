#pragma once
#include "engine/object/Component.h"
#include "engine/ui/UiKind.h"

namespace engine {

// Fades a UI subtree and turns its touches off.
class CanvasGroup : public Component {
  public:
    static constexpr uint16_t KIND = UI_CANVAS_GROUP;
    using KindClass = CanvasGroup;
    CanvasGroup() { kinds |= KIND; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void SetAlpha(float a) { alpha = a; }
};

}  // namespace engine
