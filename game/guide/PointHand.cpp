/*
 * Drives a pointing hand that loops a tap, or a drag between two points along an arrow that fills
 * meanwhile. A Show call stops whatever ran before, stores the points and switches the pictures
 * on; for a drag, Loop and Arrive then start each other through tweens. The travel tweens write
 * just progress and the arrow's fill, while LateUpdate places the hand again, so it stays on its
 * points when the camera moves. PlaceHand picks the turn, and Put moves the hand and measures what
 * it covers.
 */
#include "game/guide/PointHand.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "game/presentation/rig/RigUIBase.h"

namespace {
constexpr float kPause = 0.5f;
constexpr float kTravel = 1.0f;
// The hand's picture and its fingertip, in the hand's own canvas units from its centre (the "hand"
// skeleton drawn at the guide's scale).
constexpr engine::Rect kPicture{-62, -173, 138, 207};
constexpr engine::Vec2 kTip{-2, 25};

// Area two rects share, 0 when they are apart or only touch. With x spans 0..10 and 6..20 the
// shared width is 10 - 6 = 4. Both signs are tested because two negatives would multiply into a
// positive area.
float Covered(engine::Rect a, engine::Rect b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}
}  // namespace

// Copies the wiring and the points but no running state: tweens, follow, turn and progress start
// at their defaults, so a copy does not hold the original's tweens.
PointHand::PointHand(const PointHand& other)
    : engine::Behaviour(other),
      hand(other.hand),
      rigHand(other.rigHand),
      arrow(other.arrow),
      canvas(other.canvas),
      start(other.start),
      end(other.end),
      keepClear(other.keepClear) {}

float PointHand::ArrowAngle(engine::Vec3 from, engine::Vec3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    if (dx == 0 && dy == 0) return 0;
    return std::atan2(dy, dx) * engine::Mathf::Rad2Deg;
}

void PointHand::Show(engine::Vec3 startPoint, engine::Vec3 endPoint) {
    Stop();
    start = startPoint;
    end = endPoint;
    // Cleared before PlaceHand, since ScreenPoint prefers a followed element over the world
    // points.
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
    // With both ends equal the placing formula gives this point at any progress, so a tap needs no
    // tween.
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
    // Set after Show, which clears follow; the second PlaceHand then moves the hand from the world
    // origin's place to the element.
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

void PointHand::Loop() {
    tweenHand.Kill(false);
    tweenArrow.Kill(false);
    progress = 0;
    PlaceHand();
    if (RigUIBase* rig = rigHand.Get()) rig->SetAnim(0, "tap", false, nullptr);
    // The callbacks look the component up through a handle, because it may be gone by the time
    // they run.
    engine::Handle<PointHand> self(this);
    // tweenHand holds this pause, then the travel, then the pause in Arrive, so one Kill ends
    // whichever phase is running.
    tweenHand = engine::Tweens::DelayedCall(
        kPause,
        [self] {
            PointHand* p = self.Get();
            if (!p) return;
            if (RigUIBase* rig = p->rigHand.Get()) rig->AnimIdle(0, true, nullptr);
            p->LayoutArrow();
            if (engine::Image* a = p->arrow.Get()) {
                p->tweenArrow = engine::Tweens::Float(0, 1, kTravel, [self](float v) {
                    if (PointHand* q = self.Get(); q && q->arrow.Get()) q->arrow->SetFillAmount(v);
                });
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
    // A followed element's position is taken as screen pixels already, so the camera is skipped
    // and world is ignored.
    if (const engine::Transform* element = follow.Get()) {
        const engine::Vec3 p = element->position();
        return {p.x, p.y, 0};
    }
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    const engine::Vec3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y, 0};
}

// Boxes all four turned corners, because a turn moves the extremes to other corners: at scale 1
// the 138 by 207 picture becomes 207 by 138 at 90 degrees.
engine::Rect PointHand::HandRect() const {
    const engine::RectTransform* h = hand.Get();
    if (!h) return {};
    const engine::Affine2D& m = h->localToWorld();
    const engine::Vec2 corners[4] = {
        m.Apply({kPicture.x, kPicture.y}), m.Apply({kPicture.xMax(), kPicture.y}),
        m.Apply({kPicture.x, kPicture.yMax()}), m.Apply({kPicture.xMax(), kPicture.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const engine::Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

float PointHand::Put(engine::Vec3 at, float degrees, const std::vector<engine::Rect>& kept) {
    engine::RectTransform* h = hand.Get();
    h->SetLocalEulerAngles({0, 0, degrees});
    h->SetPosition(at);
    // The fingertip, not the hand's centre, goes on the point.
    const engine::Vec2 tip = h->localToWorld().Apply(kTip);
    // The centre stood on the point, so tip - at is the fingertip's offset, and stepping back by
    // it gives 2 * at - tip. With at (100, 200) and the tip found at (98, 225), the centre goes to
    // (102, 175).
    h->SetPosition(engine::Vec3(2 * at.x - tip.x, 2 * at.y - tip.y, at.z));
    if (kept.empty()) return 0;
    const engine::Rect r = HandRect();
    float covered = 0;
    for (const engine::Rect& k : kept) covered += Covered(r, k);
    return covered;
}

// The hand keeps its turn while it covers nothing kept; else it takes the first turn that does
// (pointing up, down, left, right), or the one that covers least.
void PointHand::PlaceHand() {
    if (!hand.Get()) return;
    const engine::Vec3 at = ScreenPoint(start + (end - start) * progress);
    // Asked once a placing: finding what to keep clear searches the scene.
    const std::vector<engine::Rect> kept = keepClear ? keepClear() : std::vector<engine::Rect>{};
    if (Put(at, turn, kept) <= 0) return;
    // A negative least means no turn has been tried yet. If the four cover 40, 10, 25 and 30, 180
    // degrees wins; on a tie the earlier one stays.
    float best = turn, least = -1;
    for (float degrees : {0.0f, 180.0f, -90.0f, 90.0f}) {
        const float covered = Put(at, degrees, kept);
        if (least < 0 || covered < least) {
            least = covered;
            best = degrees;
        }
        if (covered <= 0) break;
    }
    turn = best;
    // Trying a turn moves the hand, so the winner has to be applied again.
    Put(at, turn, kept);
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
    // Pixels become canvas units by the height ratio: 300 pixels on a screen 960 high with a
    // reference height of 1920 make 600 units. The thickness is kept.
    rt->SetSizeDelta({refHeight * distance / screenHeight, rt->sizeDelta().y});
    rt->SetLocalEulerAngles({0, 0, ArrowAngle(from, to)});
}

void PointHand::LateUpdate() {
    if (!showing) return;
    PlaceHand();
    if (dragging) LayoutArrow();
}

void PointHand::OnDestroy() {
    tweenHand.Kill(false);
    tweenArrow.Kill(false);
}
