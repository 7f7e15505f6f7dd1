#pragma once
#include "engine/input/BaseRaycaster.h"

namespace engine {

class Canvas;

// Touch targets of one canvas: the raycast-target graphics under the point, topmost first, honouring
// masks and canvas groups. Its priority is the canvas's sorting order.
class GraphicRaycaster : public BaseRaycaster {
  public:
    bool ignoreReversedGraphics = false;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

  private:
    Canvas* canvas() const;
};

}  // namespace engine
