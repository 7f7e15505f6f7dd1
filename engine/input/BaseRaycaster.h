#pragma once
#include <climits>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/object/Component.h"

namespace engine {

// Finds the objects under a pointer. Enabled raycasters register with the EventSystem; their results
// are merged and sorted by sortOrderPriority (higher first), then renderOrderPriority, then by the
// fields of each RaycastResult. UI raycasters return their canvas sort order (well above
// WORLD_PRIORITY), so any UI hit comes before the world.
class BaseRaycaster : public Behaviour {
  public:
    static constexpr int WORLD_PRIORITY = INT_MIN / 2;

    // Appends every hit for eventData.position (screen pixels, origin bottom left); set `module`,
    // `distance`, sorting fields and `screenPosition` on each result.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    virtual int sortOrderPriority() const { return 0; }
    virtual int renderOrderPriority() const { return 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
