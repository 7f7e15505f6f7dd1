#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class RigUIBase;

// The pointing hand of a guide: a drag from one world point to another along a filling arrow, or a
// tap on one point. Points stay in the world, so the hand keeps to them while the camera moves.
class PointHand : public engine::Behaviour {
  public:
    engine::Handle<engine::RectTransform> hand;
    engine::Handle<RigUIBase> rigHand;
    engine::Handle<engine::Image> arrow;
    engine::Handle<engine::Canvas> canvas;
    engine::Vec3 start;
    engine::Vec3 end;
    engine::TweenHandle tweenHand;
    engine::TweenHandle tweenArrow;
    // Screen rects (pixels, y up) the hand keeps off: the numbers a step talks about, the banner. The
    // hand turns about its fingertip until it covers none of them.
    std::function<std::vector<engine::Rect>()> keepClear;

    PointHand() = default;
    PointHand(const PointHand& other);

    // Drag demonstration.
    void Show(engine::Vec3 startPoint, engine::Vec3 endPoint);
    // Tap demonstration.
    void Show(engine::Vec3 point);
    // Tap demonstration on a screen element, followed while it moves (a control sliding in).
    void ShowOnScreen(engine::Transform* element);
    void Stop();

    bool Showing() const { return showing; }
    bool Dragging() const { return showing && dragging; }
    // Where along the drag the hand is, 0 at the start and 1 at the end.
    float Progress() const { return progress; }
    // The arrow's turn about the view axis, in degrees counter-clockwise from +x.
    static float ArrowAngle(engine::Vec3 from, engine::Vec3 to);
    // What the hand's picture covers on screen, pixels, y up.
    engine::Rect HandRect() const;
    // The hand's turn in degrees: 0 points up with the hand below the point.
    float Turn() const { return turn; }

    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void LayoutArrow();
    void Loop();
    void Arrive();
    void PlaceHand();
    engine::Vec3 ScreenPoint(engine::Vec3 world) const;

    // Puts the fingertip on a screen point with the hand turned, and how much of the kept rects the
    // hand then covers.
    float Put(engine::Vec3 at, float degrees, const std::vector<engine::Rect>& kept);
    bool showing = false;
    float turn = 0;
    engine::Handle<engine::Transform> follow;
    bool dragging = false;
    float progress = 0;
};
