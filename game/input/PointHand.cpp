/*
 * Animates a guide hand that demonstrates a drag or a tap. For a drag, Loop and Arrive call each
 * other through tweens that change only the progress and the arrow's fill, while LateUpdate turns
 * that progress into a screen position each frame. A tap uses no tweens, just a looping animation
 * at one point. Stop ends either form, and both Show methods call it first.
 */
#include "game/input/PointHand.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "game/presentation/rig/RigUIBase.h"

namespace {
constexpr float kPause = 0.5f;
constexpr float kTravel = 1.0f;
}  // namespace

// The running tweens and the private display state are left out, so a copy starts out not showing
// until Show is called on it.
PointHand::PointHand(const PointHand& other)
    : engine::Behaviour(other),
      hand(other.hand),
      rigHand(other.rigHand),
      arrow(other.arrow),
      canvas(other.canvas),
      start(other.start),
      end(other.end) {}

float PointHand::ArrowAngle(engine::Vec3 from, engine::Vec3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Equal points have no direction, so the arrow stays level. Otherwise, from (0, 0) to (0, 1)
    // the angle is 90.
    if (dx == 0 && dy == 0) return 0;
    return std::atan2(dy, dx) * engine::Mathf::Rad2Deg;
}

void PointHand::Show(engine::Vec3 startPoint, engine::Vec3 endPoint) {
    // Has to come before the flags are set, because Stop clears `showing` and `dragging` as well
    // as ending an earlier demonstration.
    Stop();
    start = startPoint;
    end = endPoint;
    follow = nullptr;
    showing = true;
    dragging = true;
    progress = 0;
    if (engine::RectTransform* h = hand.Get()) h->gameObject()->SetActive(true);
    if (engine::Image* a = arrow.Get()) a->gameObject()->SetActive(true);
    PlaceHand();
    LayoutArrow();
    if (engine::Image* a = arrow.Get()) a->SetFillAmount(0);
    Loop();
}

void PointHand::Show(engine::Vec3 point) {
    Stop();
    // With both ends equal, PlaceHand finds the same point at any progress.
    start = end = point;
    follow = nullptr;
    showing = true;
    dragging = false;
    progress = 0;
    if (engine::RectTransform* h = hand.Get()) h->gameObject()->SetActive(true);
    if (engine::Image* a = arrow.Get()) a->gameObject()->SetActive(false);
    if (RigUIBase* rig = rigHand.Get()) rig->SetAnim(0, "tap", true, nullptr);
    PlaceHand();
}

void PointHand::ShowOnScreen(engine::Transform* element) {
    Show(engine::Vec3());
    // Set after Show, which clears `follow`. The second PlaceHand then replaces the position
    // worked out from the placeholder point.
    follow = element;
    PlaceHand();
}

void PointHand::Stop() {
    tweenHand.Kill(false);
    tweenArrow.Kill(false);
    showing = false;
    dragging = false;
    if (engine::RectTransform* h = hand.Get()) h->gameObject()->SetActive(false);
    if (engine::Image* a = arrow.Get()) a->gameObject()->SetActive(false);
    if (RigUIBase* rig = rigHand.Get()) rig->Stop();
}

// One round is a pause of 0.5, a travel of 1 and another pause of 0.5 in Arrive, which calls this
// again. tweenHand holds whichever of these phases is running, so killing it breaks the cycle at
// any moment.
void PointHand::Loop() {
    tweenHand.Kill(false);
    tweenArrow.Kill(false);
    progress = 0;
    PlaceHand();
    if (RigUIBase* rig = rigHand.Get()) rig->SetAnim(0, "tap", false, nullptr);
    engine::Handle<PointHand> self(this);
    tweenHand = engine::Tweens::DelayedCall(
        kPause,
        [self] {
            PointHand* p = self.Get();
            if (!p) return;
            if (RigUIBase* rig = p->rigHand.Get()) rig->AnimIdle(0, true, nullptr);
            // The camera may have moved during the pause, so the arrow is measured again before it
            // fills.
            p->LayoutArrow();
            if (engine::Image* a = p->arrow.Get()) {
                p->tweenArrow = engine::Tweens::Float(0, 1, kTravel, [self](float v) {
                    if (PointHand* q = self.Get(); q && q->arrow.Get()) q->arrow->SetFillAmount(v);
                });
                // The same duration and linear easing as the hand's tween keep the filled end of
                // the arrow level with the hand.
                p->tweenArrow.SetEase(engine::Ease::Linear).SetUpdate(true).SetTarget(a);
            }
            p->tweenHand = engine::Tweens::Float(0, 1, kTravel, [self](float v) {
                if (PointHand* q = self.Get()) q->progress = v;
            });
            p->tweenHand.SetEase(engine::Ease::Linear).SetUpdate(true).SetTarget(p).OnComplete([self] {
                if (PointHand* q = self.Get()) q->Arrive();
            });
        },
        true);
    tweenHand.SetTarget(this);
}

void PointHand::Arrive() {
    progress = 1;
    PlaceHand();
    if (RigUIBase* rig = rigHand.Get()) rig->SetAnim(0, "tap", false, nullptr);
    tweenHand = engine::Tweens::DelayedCall(
        kPause,
        [self = engine::Handle<PointHand>(this)] {
            PointHand* p = self.Get();
            if (!p) return;
            if (engine::Image* a = p->arrow.Get()) a->SetFillAmount(0);
            p->Loop();
        },
        true);
    tweenHand.SetTarget(this);
}

engine::Vec3 PointHand::ScreenPoint(engine::Vec3 world) const {
    // A followed element already lies in screen space, so its position is used directly and
    // `world` is ignored.
    if (const engine::Transform* element = follow.Get()) {
        const engine::Vec3 p = element->position();
        return {p.x, p.y, 0};
    }
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    const engine::Vec3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y, 0};
}

void PointHand::PlaceHand() {
    engine::RectTransform* h = hand.Get();
    if (!h) return;
    // Interpolated in the world and projected afterwards, so a camera move shifts the whole path.
    // From x = 2 to x = 6 at progress 0.25, the hand is at x = 3.
    const engine::Vec3 at = start + (end - start) * progress;
    h->SetPosition(ScreenPoint(at));
}

void PointHand::LayoutArrow() {
    engine::Image* a = arrow.Get();
    if (!a) return;
    auto* rt = static_cast<engine::RectTransform*>(a->transform());
    const engine::Vec3 from = ScreenPoint(start), to = ScreenPoint(end);
    rt->SetPosition(from);
    if (!canvas.Get()) canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    const engine::Canvas* c = canvas.Get();
    const float refHeight = c ? c->referenceSize().y : 1920.0f;
    const float screenHeight = static_cast<float>(std::max(1, engine::Screen::height()));
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    // Converts the length from pixels to canvas units: 300 pixels on a screen 1000 high, with a
    // reference height of 1920, give a width of 576. The arrow's thickness is kept.
    rt->SetSizeDelta({refHeight * distance / screenHeight, rt->sizeDelta().y});
    rt->SetLocalEulerAngles({0, 0, ArrowAngle(from, to)});
}

// Repeated each frame, since a moving camera or element changes the screen points even when the
// progress stands still.
void PointHand::LateUpdate() {
    if (!showing) return;
    PlaceHand();
    if (dragging) LayoutArrow();
}

void PointHand::OnDestroy() {
    tweenHand.Kill(false);
    tweenArrow.Kill(false);
}
