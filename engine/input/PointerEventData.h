#pragma once
#include "engine/core/Math.h"
#include "engine/input/RaycastResult.h"
#include "engine/object/Handle.h"

namespace engine {

class GameObject;

enum class PointerButton { LEFT = 0, RIGHT = 1, MIDDLE = 2 };

// The state of one pointer (a finger; the mouse is finger 0) handed to every handler.
// Positions are window pixels with the origin at the bottom left, y up.
class PointerEventData {
  public:
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    PointerButton button = PointerButton::LEFT;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    float clickTime = 0;
    // The handler object that received the press (a click handler when no down handler was found).
    Handle<GameObject> pointerPress;
    // The object hit by the press, before bubbling to a handler.
    Handle<GameObject> rawPointerPress;
    // The object receiving drag events.
    Handle<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool used() const { return isUsed; }
    void Use() { isUsed = true; }
    void Reset() { isUsed = false; }

  private:
    bool isUsed = false;
};

}  // namespace engine
