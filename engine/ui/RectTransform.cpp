/*
 * Lays a rectangle out against its parent's and keeps its anchored position while the parent
 * changes. Sizes are computed on demand up the parent chain, but the position is stored as a local
 * position, with the last seen anchor reference beside it. Sync() compares that reference with the
 * current one and shifts the local position by the difference, so code that reads or changes the
 * position must call it first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform::RectTransform() { kinds |= KIND; }

// The sync state is left out, so the copy's first Sync() records its own parent and reference
// without moving it.
RectTransform::RectTransform(const RectTransform& o)
    : Transform(o), aMin(o.aMin), aMax(o.aMax), piv(o.piv), delta(o.delta) {}

Vec2 RectTransform::ParentSize() const {
    auto* p = KindCast<const RectTransform>(parent());
    return p ? p->size() : Vec2{};
}

// Without a RectTransform parent the parent size is zero, leaving sizeDelta alone.
Vec2 RectTransform::size() const { return Mul(aMax - aMin, ParentSize()) + delta; }

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-piv.x * s.x, -piv.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    auto* p = KindCast<const RectTransform>(parent());
    if (!p) return {};
    Rect pr = p->rect();
    Vec2 lo{pr.x + pr.width * aMin.x, pr.y + pr.height * aMin.y};
    Vec2 hi{pr.x + pr.width * aMax.x, pr.y + pr.height * aMax.y};
    return lo + Mul(hi - lo, piv);
}

void RectTransform::Sync() const {
    Vec2 ref = AnchorReference();
    // A new parent only resets the baseline. Under the same parent, a reference moving from 100 to
    // 150 takes local x from 90 to 140, so the anchored x stays -10.
    if (synced && lastParent == parent() && ref != lastReference) {
        Vec3 p = localPosition();
        const_cast<RectTransform*>(this)->SetLocalPosition(
            {p.x + ref.x - lastReference.x, p.y + ref.y - lastReference.y, p.z});
    }
    lastReference = ref;
    lastParent = parent();
    synced = true;
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return localPosition().xy() - lastReference;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Sync();
    SetLocalPosition({lastReference.x + v.x, lastReference.y + v.y, localPosition().z});
}

void RectTransform::SetAnchorMin(Vec2 v) {
    Sync();
    aMin = v;
    Sync();
    MarkDirty();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    Sync();
    aMax = v;
    Sync();
    MarkDirty();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // The first Sync() settles pending parent changes under the old anchors; the second moves the
    // local position to the new reference, keeping the anchored position.
    Sync();
    aMin = min;
    aMax = max;
    Sync();
    MarkDirty();
}
void RectTransform::SetPivot(Vec2 v) {
    Sync();
    piv = v;
    Sync();
    MarkDirty();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    Sync();
    delta = v;
    Sync();
    MarkDirty();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(delta, piv); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(delta, Vec2{1, 1} - piv); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    Vec2 d = max - min;
    SetSizeDelta(d);
    SetAnchoredPosition(min + Mul(d, piv));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
    Vec2 ps = ParentSize();
    Vec2 d = delta;
    // For a width of 150 in a 200 wide parent with anchors 0 to 1, the delta is -50.
    if (axis == 0)
        d.x = s - ps.x * (aMax.x - aMin.x);
    else
        d.y = s - ps.y * (aMax.y - aMin.y);
    SetSizeDelta(d);
}

void RectTransform::Place(Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 s) {
    aMin = aMax = anchor;
    piv = pivot;
    delta = s;
    Sync();
    SetAnchoredPosition(pos);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    aMin = {0, 0};
    aMax = {1, 1};
    Sync();
    // Margins point inwards, hence the negated right and top: left 10 and right 20 in a 200 wide
    // parent give a width of 170.
    SetOffsets({left, bottom}, {-right, -top});
}

void RectTransform::GetWorldCorners(Vec3 c[4]) const {
    Sync();
    Rect r = rect();
    const Affine2D& m = localToWorld();
    Vec2 p[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    float z = position().z;
    for (int i = 0; i < 4; ++i) c[i] = Vec3(m.Apply(p[i]).x, m.Apply(p[i]).y, z);
}

bool RectTransform::ContainsScreenPoint(Vec2 world) const {
    Sync();
    return rect().Contains(localToWorld().Inverse().Apply(world));
}

}  // namespace engine
