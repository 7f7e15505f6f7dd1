#pragma once
#include "engine/input/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Drags a content rectangle inside a viewport (its own rectangle unless set; the content is a direct
// child of the viewport), with inertia after release and an elastic pull back past the edges.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::ELASTIC;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UIEvent<Vec2> onValueChanged;

    Vec2 velocity() const { return speed; }
    void SetVelocity(Vec2 v) { speed = v; }
    bool dragging() const { return isDragging; }
    void StopMovement() { speed = {}; }
    // 0..1 per axis; vertical 1 is the top.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);

  private:
    RectTransform* View() const;
    Rect ContentBounds() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 p);
    Vec2 ToLocal(Vec2 screenDelta) const;

    Vec2 speed;
    bool isDragging = false;
    Vec2 pointerStart, contentStart, prevPosition;
};

}  // namespace engine
