/*
 * Poses a skeleton from keyed timelines. Apply evaluates each curve at the given time and moves
 * bone and slot values toward the result by alpha, then switches attachments and draw order, which
 * have no in-between values. Keys are found by binary search, so Finish has to sort them before
 * Apply or Evaluate is used.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {
// Cubic Bezier with its ends fixed at 0 and 1, so the term for the first end drops out and only
// the two middle control values are passed.
float BezierPoint(float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

// Also returns 0 when time lies before the first key, so callers test for that themselves. Keys at
// 0, 1 and 2 give index 1 for time 1.5; of several keys at the same time the last one wins.
template <class Key>
size_t SegmentOf(const std::vector<Key>& keys, float time) {
    // Index of the last key at or before time.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin() - 1);
}
}  // namespace

float Curve::Apply(float t) const {
    t = Mathf::Clamp01(t);
    if (type == Type::LINEAR) return t;
    // Progress 0 holds this key's values until the next key is reached.
    if (type == Type::STEPPED) return 0;
    // Solve x(s) = t by bisection, then read y(s).
    float lo = 0, hi = 1, s = t;
    // Halving the interval relies on x rising with s, which holds while cx1 and cx2 lie between 0
    // and 1.
    for (int i = 0; i < 20; ++i) {
        float x = BezierPoint(cx1, cx2, s);
        if (std::fabs(x - t) < 1e-5f) break;
        (x < t ? lo : hi) = s;
        s = (lo + hi) * 0.5f;
    }
    return BezierPoint(cy1, cy2, s);
}

void CurveTimeline::Evaluate(float time, float out[4]) const {
    if (keys.empty()) return;
    size_t i = SegmentOf(keys, time);
    const Keyframe& k = keys[i];
    if (time <= k.time || i + 1 >= keys.size()) {
        std::copy(k.v, k.v + 4, out);
        return;
    }
    const Keyframe& n = keys[i + 1];
    float span = n.time - k.time;
    // Keys at 1 and 3 with time 1.5 give a linear progress of 0.25, so a value going from 10 to 20
    // reads 12.5.
    float p = k.curve.Apply(span > 0 ? (time - k.time) / span : 1);
    for (int j = 0; j < 4; ++j) out[j] = k.v[j] + (n.v[j] - k.v[j]) * p;
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
    auto& bones = skeleton.bones();
    auto& slots = skeleton.slots();
    float v[4];
    for (const CurveTimeline& tl : curves) {
        tl.Evaluate(time, v);
        if (tl.kind == CurveTimeline::Kind::RGBA) {
            if (tl.target < 0 || static_cast<size_t>(tl.target) >= slots.size()) continue;
            Color& c = slots[static_cast<size_t>(tl.target)].color;
            c = Color::Lerp(c, Color(v[0], v[1], v[2], v[3]), alpha);
            continue;
        }
        if (tl.target < 0 || static_cast<size_t>(tl.target) >= bones.size()) continue;
        Bone& b = bones[static_cast<size_t>(tl.target)];
        const BoneData& d = *b.data;
        switch (tl.kind) {
            case CurveTimeline::Kind::ROTATE:
                // With a set-up rotation of 10, a key value of 20, a current rotation of 0 and
                // alpha 0.5, the bone ends at 15.
                b.rotation += (d.rotation + v[0] - b.rotation) * alpha;
                break;
            case CurveTimeline::Kind::TRANSLATE:
                b.x += (d.x + v[0] - b.x) * alpha;
                b.y += (d.y + v[1] - b.y) * alpha;
                break;
            case CurveTimeline::Kind::SCALE:
                b.scaleX += (d.scaleX * v[0] - b.scaleX) * alpha;
                b.scaleY += (d.scaleY * v[1] - b.scaleY) * alpha;
                break;
            default:
                break;
        }
    }
    for (const AttachmentTimeline& tl : attachments) {
        // Before the first key the slot keeps its attachment; SegmentOf would return 0 and show
        // that key too early.
        if (tl.keys.empty() || time < tl.keys.front().time) continue;
        if (tl.slot < 0 || static_cast<size_t>(tl.slot) >= slots.size()) continue;
        const AttachmentKey& k = tl.keys[SegmentOf(tl.keys, time)];
        slots[static_cast<size_t>(tl.slot)].attachment = skeleton.GetAttachment(tl.slot, k.name);
    }
    // An order cannot be blended, so it is taken only at half weight or more.
    if (!drawOrder.empty() && alpha >= 0.5f && time >= drawOrder.front().time) {
        const DrawOrderKey& k = drawOrder[SegmentOf(drawOrder, time)];
        auto& order = skeleton.drawOrder();
        if (k.order.size() == order.size())
            order = k.order;
        else
            for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    }
}

void Animation::Finish() {
    auto byTime = [](const auto& x, const auto& y) { return x.time < y.time; };
    float last = 0;
    for (auto& tl : curves) {
        // The stable sort keeps keys with equal times in their given order, which decides the one
        // SegmentOf picks.
        std::stable_sort(tl.keys.begin(), tl.keys.end(), byTime);
        if (!tl.keys.empty()) last = std::max(last, tl.keys.back().time);
    }
    for (auto& tl : attachments) {
        std::stable_sort(tl.keys.begin(), tl.keys.end(), byTime);
        if (!tl.keys.empty()) last = std::max(last, tl.keys.back().time);
    }
    std::stable_sort(drawOrder.begin(), drawOrder.end(), byTime);
    if (!drawOrder.empty()) last = std::max(last, drawOrder.back().time);
    std::stable_sort(events.begin(), events.end(), byTime);
    if (!events.empty()) last = std::max(last, events.back().time);
    if (duration <= 0) duration = last;
}

}  // namespace engine
