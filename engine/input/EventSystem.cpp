/*
 * Turns the current touches into pointer callbacks on game objects. For each touch, Process copies
 * the stored pointer data, raycasts at the new position, runs Press or Move and, when the touch
 * ends, Release, then stores the copy back. Press records which objects own the press and the
 * drag, and Move and Release act on those records instead of on whatever lies under the finger
 * later. Registered raycasters supply the hits, and RaycastComparer puts the topmost first. Input
 * must be updated beforehand, since the touches are read from it directly.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace engine {

EventSystem& EventSystem::current() {
    static EventSystem system;
    return system;
}

// The list holds plain pointers and does not own them, so a raycaster has to be unregistered
// before it dies. A second registration is ignored, which keeps its hits from appearing twice.
void EventSystem::RegisterRaycaster(BaseRaycaster* raycaster) {
    if (std::find(raycasterList.begin(), raycasterList.end(), raycaster) == raycasterList.end())
        raycasterList.push_back(raycaster);
}

void EventSystem::UnregisterRaycaster(BaseRaycaster* raycaster) {
    raycasterList.erase(std::remove(raycasterList.begin(), raycasterList.end(), raycaster),
                        raycasterList.end());
}

// Registered raycasters stay; only pointer state is dropped, and no up or end-drag events are
// sent.
void EventSystem::Reset() {
    pointers.clear();
    scratch.clear();
}

static int Priority(const RaycastResult& r, bool render) {
    const BaseRaycaster* m = r.module.Get();
    // A hit whose raycaster no longer exists ranks as priority 0.
    if (m == nullptr) return 0;
    return render ? m->renderOrderPriority() : m->sortOrderPriority();
}

bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
    // Raycaster priorities matter only between different raycasters; hits from the same one go
    // straight to layer, order and depth. Higher values win there, but a smaller distance wins: at
    // equal depth, a hit at 1.5 sorts before one at 4.
    if (!(lhs.module == rhs.module)) {
        int l = Priority(lhs, false), r = Priority(rhs, false);
        if (l != r) return l > r;
        l = Priority(lhs, true);
        r = Priority(rhs, true);
        if (l != r) return l > r;
    }
    if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    if (lhs.depth != rhs.depth) return lhs.depth > rhs.depth;
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    // The index settles full ties, so equal hits keep a fixed order from frame to frame.
    return lhs.index < rhs.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
    raycastResults.clear();
    // A raycaster may enable or disable others while it runs.
    for (size_t i = 0; i < raycasterList.size(); ++i) {
        BaseRaycaster* r = raycasterList[i];
        if (r->isActiveAndEnabled() && !r->IsPendingDestroy()) r->Raycast(eventData, raycastResults);
    }
    std::stable_sort(raycastResults.begin(), raycastResults.end(), RaycastComparer);
}

const EventSystem::PointerState* EventSystem::ActiveState(int pointerId) const {
    // Negative ids mean finger 0, which is also the mouse.
    int id = pointerId < 0 ? 0 : pointerId;
    for (const PointerState& p : pointers)
        if (p.active && p.data.pointerId == id) return &p;
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerState* p = ActiveState(pointerId);
    return p != nullptr && p->data.pointerCurrentRaycast.isValid();
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const PointerState* p = ActiveState(pointerId);
    if (p == nullptr || !p->data.pointerCurrentRaycast.isValid()) return false;
    // The raycaster may have gone since the hit was stored, in which case the answer is false.
    const BaseRaycaster* module = p->data.pointerCurrentRaycast.module.Get();
    return module != nullptr && module->sortOrderPriority() > BaseRaycaster::WORLD_PRIORITY;
}

EventSystem::PointerState* EventSystem::FindState(int pointerId) {
    for (PointerState& p : pointers)
        if (p.data.pointerId == pointerId) return &p;
    return nullptr;
}

EventSystem::PointerState& EventSystem::StateFor(int pointerId) {
    if (PointerState* p = FindState(pointerId)) return *p;
    // Growing the vector can move its elements, so references from an earlier call must not be
    // kept across this one.
    pointers.push_back({});
    pointers.back().data.pointerId = pointerId;
    return pointers.back();
}

void EventSystem::UpdateRaycast(PointerEventData& data) {
    RaycastAll(data, scratch);
    if (scratch.empty())
        data.pointerCurrentRaycast.Clear();
    else
        data.pointerCurrentRaycast = scratch.front();
    // The buffer keeps its capacity for the next pointer but holds no old hits.
    scratch.clear();
}

void EventSystem::Process() {
    // A pointer whose touch is missing from this frame's list stays inactive and is erased below
    // without an up event.
    for (PointerState& p : pointers) p.active = false;
    for (const Touch& touch : Input::touches()) {
        // Handlers may reset the system or start new pointers; work on a copy and store it back.
        PointerEventData data = StateFor(touch.fingerId).data;
        data.Reset();
        data.position = touch.position;
        data.delta = touch.deltaPosition;
        // Raycast first, so the handlers called below see the object under the finger now.
        UpdateRaycast(data);
        bool alive = true;
        if (touch.phase == TouchPhase::BEGAN) {
            Press(data);
        } else {
            Move(data);
            if (touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELED) {
                // A canceled touch still gets its up and end-drag events, but no click.
                if (touch.phase == TouchPhase::CANCELED) data.eligibleForClick = false;
                Release(data);
                alive = false;
            }
        }
        // Look the state up again: handlers may have cleared or regrown the vector, so an earlier
        // reference could dangle.
        PointerState& state = StateFor(touch.fingerId);
        state.data = data;
        state.active = alive;
    }
    pointers.erase(
        std::remove_if(pointers.begin(), pointers.end(), [](const PointerState& p) { return !p.active; }),
        pointers.end());
}

void EventSystem::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.dragging = false;
    data.delta = Vec2::Zero();
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses still becomes the press target, because
    // Release compares the click handler with pointerPress.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.clickTime = Time::unscaledTime();
    // The drag target is fixed at press time. It may be a parent of the pressed object, such as a
    // scrolling area around a button.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

// Also runs on the frame a touch ends, so the final movement counts toward the threshold before
// Release decides on a click.
void EventSystem::Move(PointerEventData& data) {
    Vec2 travel = data.position - data.pressPosition;
    float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squares to avoid a root. With a threshold of 10, a travel of (6, 8) gives 100 >=
    // 100 and counts as beyond.
    bool beyond = travel.x * travel.x + travel.y * travel.y >= threshold * threshold;
    // Moving back toward the press point does not restore the click.
    if (beyond) data.eligibleForClick = false;
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr) return;
    if (!data.dragging && beyond) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
        GameObject* press = data.pointerPress.Get();
        // Once another object takes over as drag target, the pressed one gets its up event now.
        // Clearing the press fields keeps Release from sending it a second up or a click.
        if (press != nullptr && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // The drag target is read again because the begin-drag or up handler may have destroyed it.
    if (data.dragging && (data.delta.x != 0 || data.delta.y != 0) && data.pointerDrag.Get() != nullptr)
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& data) {
    GameObject* press = data.pointerPress.Get();
    if (press != nullptr)
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the same handler at press and release. The handle is read again since
    // OnPointerUp may have destroyed the object.
    if (press != nullptr && press == clickHandler && data.eligibleForClick &&
        data.pointerPress.Get() != nullptr) {
        data.clickCount = 1;
        ExecuteEvents::Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick);
    }
    // End-drag comes after up and click, and only if a drag really began.
    GameObject* drag = data.pointerDrag.Get();
    if (drag != nullptr && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
}

}  // namespace engine
