#pragma once
#include "engine/core/Math.h"
#include "engine/object/Handle.h"

namespace engine {

class GameObject;
class BaseRaycaster;

// One object under a pointer, as a raycaster reports it. Results are ordered by the EventSystem:
// raycaster priority first, then sortingLayer, sortingOrder and depth (higher first), then distance.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<BaseRaycaster> module;
    float distance = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    Vec2 worldPosition;
    Vec2 screenPosition;
    int index = 0;

    bool isValid() const { return gameObject.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
