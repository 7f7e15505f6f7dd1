#pragma once

namespace engine {

class PointerEventData;

// Handler interfaces: a component implements the ones it wants next to its Component base.
// Events go to the topmost object under the pointer, or to its nearest parent that handles them.
class IEventSystemHandler {
  public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// Sent to the object that received the press, wherever the pointer is released.
class IPointerUpHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Press and release on the same handler, without moving beyond the drag threshold.
class IPointerClickHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
