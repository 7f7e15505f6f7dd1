/*
 * Turns pointer drags into content movement, lets the content glide or spring back after release,
 * and converts between its position and a 0..1 scroll value. OnBeginDrag records the start points,
 * OnDrag places the content from them, and LateUpdate measures speed during the drag and spends it
 * afterwards. CalculateOffset gives both the correction to the edges, and their moves end in
 * SetContentPosition, which locks disabled axes and notifies listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/input/PointerEventData.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Damps an overshoot so that it approaches viewSize without reaching it, keeping the sign. With a
// view of 500, 100 gives (1 - 1 / 1.11) * 500, about 49.5.
float RubberDelta(float overStretch, float viewSize) {
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / std::max(viewSize, 1.0f) + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

float SmoothDamp(float current, float target, float& vel, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step passed the target: land on it, which also makes the velocity zero, so the content
    // does not swing around the edge.
    if ((target - current > 0) == (out > target)) {
        out = target;
        vel = (out - target) / dt;
    }
    return out;
}
}  // namespace

ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o),
      content(o.content),
      viewport(o.viewport),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate) {}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    if (!c) return {};
    Rect r = c->rect();
    Vec3 p = c->localPosition(), s = c->localScale();
    return {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

// Returns the move that brings the content back to the edge once delta is applied, or zero if it
// is within bounds. A view of 0..100 and content at -50..250 with delta 70 give a low edge of 20
// and so -20.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c || movementType == MovementType::UNRESTRICTED) return offset;
    Rect view = v->rect(), b = ContentBounds();
    Vec2 piv = c->pivot();
    // A content smaller than the view stays pinned at its pivot side.
    auto solve = [&](float bMin, float bSize, float vMin, float vSize, float pivot, float d) -> float {
        float lo = bMin, hi = bMin + bSize;
        // Pad the range to the view's size, which leaves one resting position: content 60 in a
        // view of 100 with pivot 0.25 gets 10 below and 30 above.
        if (bSize < vSize) {
            float diff = vSize - bSize;
            lo -= diff * pivot;
            hi += diff * (1 - pivot);
        }
        lo += d;
        hi += d;
        if (lo > vMin) return vMin - lo;
        if (hi < vMin + vSize) return vMin + vSize - hi;
        return 0;
    };
    if (horizontal) offset.x = solve(b.x, b.width, view.x, view.width, piv.x, delta.x);
    if (vertical) offset.y = solve(b.y, b.height, view.y, view.height, piv.y, delta.y);
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Listeners hear only of real moves, and after them, so the value they get is current.
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::ToLocal(Vec2 screenDelta) const {
    RectTransform* v = View();
    if (!v) return screenDelta;
    return v->localToWorld().Inverse().ApplyVector(screenDelta);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content.Get() || !isActiveAndEnabled()) return;
    isDragging = true;
    speed = {};
    pointerStart = ToLocal(e.position);
    contentStart = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!isDragging || !content.Get()) return;
    // Measured from the drag's start rather than the last event, so the damping below does not
    // accumulate.
    Vec2 pos = contentStart + (ToLocal(e.position) - pointerStart);
    Vec2 offset = CalculateOffset(pos - content->anchoredPosition());
    pos += offset;
    // pos is now back at the edge; this lets it out again by the damped part of the overshoot.
    if (movementType == MovementType::ELASTIC) {
        Rect view = View()->rect();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { isDragging = false; }

void ScrollRect::OnDisable() {
    isDragging = false;
    speed = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vec2 pos = c->anchoredPosition();
    Vec2 offset = CalculateOffset({});
    if (!isDragging && (offset != Vec2{} || speed != Vec2{})) {
        float* v[2] = {&speed.x, &speed.y};
        float* p[2] = {&pos.x, &pos.y};
        float off[2] = {offset.x, offset.y};
        for (int i = 0; i < 2; ++i) {
            // An elastic axis past its edge springs back; otherwise, with inertia, speed decays by
            // decelerationRate per second whatever the frame rate: at 0.135, 1000 falls to 135
            // after one second. Speeds below 1 become zero so that the movement ends.
            if (movementType == MovementType::ELASTIC && off[i] != 0) {
                *p[i] = SmoothDamp(*p[i], *p[i] + off[i], *v[i], elasticity, dt);
                if (std::fabs(*v[i]) < 1) *v[i] = 0;
            } else if (inertia) {
                *v[i] *= std::pow(decelerationRate, dt);
                if (std::fabs(*v[i]) < 1) *v[i] = 0;
                *p[i] += *v[i] * dt;
            } else {
                *v[i] = 0;
            }
        }
        if (movementType == MovementType::CLAMPED) pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentPosition(pos);
    }
    if (isDragging && inertia) {
        Vec2 now = c->anchoredPosition();
        // Blending evens out jittery frames: at dt 0.02 the new sample weighs 0.2. Holding the
        // pointer still drains the speed, so a late release does not fling the content.
        Vec2 inst = (now - prevPosition) / dt;
        speed = {Mathf::Lerp(speed.x, inst.x, std::min(1.0f, dt * 10)),
                 Mathf::Lerp(speed.y, inst.y, std::min(1.0f, dt * 10))};
    }
    // Taken after the moves above, so the next difference holds only later movement.
    prevPosition = c->anchoredPosition();
}

Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* v = View();
    if (!v || !content.Get()) return {};
    Rect view = v->rect(), b = ContentBounds();
    auto norm = [](float bMin, float bSize, float vMin, float vSize) {
        // Content that fits has no scroll range to divide by.
        if (bSize <= vSize) return vMin > bMin ? 1.0f : 0.0f;
        return (vMin - bMin) / (bSize - vSize);
    };
    return {norm(b.x, b.width, view.x, view.width), norm(b.y, b.height, view.y, view.height)};
}

// Inverse of normalizedPosition: for n = 1, content 1000 high in a view of 400 gets its low edge
// 600 below the view's. An axis whose content fits is not moved.
void ScrollRect::SetNormalizedPosition(Vec2 n) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return;
    Rect view = v->rect(), b = ContentBounds();
    Vec2 pos = c->anchoredPosition();
    if (b.width > view.width) pos.x += (view.x - n.x * (b.width - view.width)) - b.x;
    if (b.height > view.height) pos.y += (view.y - n.y * (b.height - view.height)) - b.y;
    speed = {};
    SetContentPosition(pos);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

}  // namespace engine
