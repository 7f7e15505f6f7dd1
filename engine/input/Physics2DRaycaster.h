#pragma once
#include <vector>

#include "engine/input/BaseRaycaster.h"

namespace engine {

class Camera;
class Collider2D;

// Raycaster for world objects: put it on a camera's object (else the main camera is used). Hits are
// the 2D colliders under the pointer on the layers of eventMask that the camera draws; after every UI
// raycaster, ordered by the sorting layer and order of a Renderer on the hit object, then nearest first.
class Physics2DRaycaster : public BaseRaycaster {
  public:
    int eventMask = -1;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    int sortOrderPriority() const override { return WORLD_PRIORITY; }
    int renderOrderPriority() const override { return WORLD_PRIORITY; }
    Camera* eventCamera() const;

  private:
    std::vector<Collider2D*> hits;
};

}  // namespace engine
