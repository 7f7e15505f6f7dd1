#pragma once
#include <vector>

#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine {

// Turns the frame's touches (Input) into pointer events on the topmost target under each finger:
// down, up, click, begin-drag, drag and end-drag, bubbling to the nearest parent that handles them.
// Process() runs once per frame after Input::Update() (InputSystem::Install hooks both in).
class EventSystem {
  public:
    static EventSystem& current();

    void Process();
    // Every enabled raycaster's hits at eventData.position, sorted topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    // True while the pointer (-1: the first finger, the mouse) is over any raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Only UI counts: the topmost hit came from a raycaster above the world's priority.
    bool IsPointerOverUI(int pointerId = -1) const;
    // Pixels a finger may travel before a press becomes a drag (and stops being a click).
    int pixelDragThreshold = 10;

    void RegisterRaycaster(BaseRaycaster* raycaster);
    void UnregisterRaycaster(BaseRaycaster* raycaster);
    const std::vector<BaseRaycaster*>& raycasters() const { return raycasterList; }
    // Drops every pointer in flight (scene changes, tests).
    void Reset();

    static bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs);

  private:
    struct PointerState {
        PointerEventData data;
        bool active = false;
    };

    const PointerState* ActiveState(int pointerId) const;
    PointerState& StateFor(int pointerId);
    PointerState* FindState(int pointerId);
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data);
    void UpdateRaycast(PointerEventData& data);

    std::vector<BaseRaycaster*> raycasterList;
    std::vector<PointerState> pointers;
    std::vector<RaycastResult> scratch;
};

}  // namespace engine
