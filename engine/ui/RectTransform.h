#pragma once
#include "engine/core/Math.h"
#include "engine/object/Transform.h"
#include "engine/ui/UiKind.h"

namespace engine {

// A transform with a rectangle laid out against its parent's rectangle:
// size = (anchorMax - anchorMin) * parent size + sizeDelta, and the pivot sits at the anchor reference
// point + anchoredPosition. The local position stays the truth, so world moves work too; when the
// parent's rectangle changes, the anchored position is kept.
class RectTransform : public Transform {
  public:
    static constexpr uint16_t KIND = UI_RECT_TRANSFORM;
    using KindClass = RectTransform;
    RectTransform();
    RectTransform(const RectTransform& other);

    Vec2 anchorMin() const { return aMin; }
    Vec2 anchorMax() const { return aMax; }
    Vec2 pivot() const { return piv; }
    Vec2 sizeDelta() const { return delta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    // Stretch helpers: distances of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    // Size along an axis (0 x, 1 y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors, pivot and size in one call: a fixed-size box at an anchor point.
    void Place(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size);
    // Fills the parent with margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in local space (pivot at the origin).
    Rect rect() const;
    Vec2 size() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 corners[4]) const;
    bool ContainsScreenPoint(Vec2 worldPoint) const;

    // Keeps the anchored position when the parent's rectangle changed since the last look.
    void Sync() const;

  private:
    Vec2 AnchorReference() const;
    Vec2 ParentSize() const;
    Vec2 aMin{0.5f, 0.5f}, aMax{0.5f, 0.5f}, piv{0.5f, 0.5f}, delta{100, 100};
    mutable Vec2 lastReference;
    mutable const Transform* lastParent = nullptr;
    mutable bool synced = false;
};

}  // namespace engine
