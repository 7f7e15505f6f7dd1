#pragma once
#include "engine/object/Component.h"

namespace engine {

// Fades a UI subtree and turns its touches off.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void SetAlpha(float a) { alpha = a; }
};

}  // namespace engine
