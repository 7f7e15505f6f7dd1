#pragma once

namespace engine {

// Mouse-style messages on a component whose object has a 2D collider: the first finger (or the mouse) pressed
// over the collider through the main camera gets OnMouseDown, then OnMouseDrag every frame while held, then
// OnMouseUp wherever it is released, and OnMouseUpAsButton when released over the same collider. UI above the
// collider does not block them.
class IMouseHandler {
  public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

}  // namespace engine
