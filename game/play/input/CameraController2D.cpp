/*
 * Keeps an orthographic camera's view inside the boundaries while it is moved, zoomed or shaken.
 * Moves are clamped at once, and LateUpdate clamps again each frame, which covers zooming and
 * outside changes to the position. A running shake suspends that correction until it ends.
 */
#include "game/play/input/CameraController2D.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"

// Copies the settings but neither tween, so a copy starts with no zoom or shake of its own.
CameraController2D::CameraController2D(const CameraController2D& other)
    : engine::Behaviour(other),
      targetCamera(other.targetCamera),
      useNumericBoundaries(other.useNumericBoundaries),
      topBoundary(other.topBoundary),
      bottomBoundary(other.bottomBoundary),
      leftBoundary(other.leftBoundary),
      rightBoundary(other.rightBoundary),
      minSize(other.minSize),
      maxSize(other.maxSize) {}

// An assigned target comes first; otherwise the camera on this same object is used.
engine::Camera* CameraController2D::Cam() const {
    if (engine::Camera* c = targetCamera.Get()) return c;
    return gameObject()->GetComponent<engine::Camera>();
}

void CameraController2D::SetBoundaries(float top, float bottom, float left, float right) {
    topBoundary = top;
    bottomBoundary = bottom;
    leftBoundary = left;
    rightBoundary = right;
}

engine::Vec2 CameraController2D::Clamp(engine::Vec2 p) const {
    const engine::Camera* cam = Cam();
    if (!useNumericBoundaries || !cam) return p;
    // The boundaries limit what is visible, so the centre must stay half a view away from each
    // edge. With edges at -5 and 5 and a half width of 2.5, x may run from -2.5 to 2.5.
    const float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
    auto clampAxis = [](float v, float lo, float hi) {
        // A view larger than the area turns the range round, which std::clamp does not allow, so
        // the camera sits in the middle: a half width of 40 gives 35 and -35, hence 0.
        return lo > hi ? (lo + hi) * 0.5f : std::clamp(v, lo, hi);
    };
    return {clampAxis(p.x, leftBoundary + halfW, rightBoundary - halfW),
            clampAxis(p.y, bottomBoundary + halfH, topBoundary - halfH)};
}

void CameraController2D::Zoom(float amount, float duration, engine::Ease ease) {
    engine::Camera* cam = Cam();
    if (!cam) return;
    // The old zoom stops where it is, and the amount is added to that size, not to the old target.
    // From size 5, an amount of -4 would give 1 and is held at the default minimum of 2.5.
    zoomTween.Kill(false);
    const float target = std::clamp(cam->orthographicSize + amount, minSize, maxSize);
    if (duration <= 0) {
        cam->orthographicSize = target;
        return;
    }
    engine::Handle<engine::Camera> handle(cam);
    zoomTween = engine::Tweens::Float(cam->orthographicSize, target, duration, [handle](float v) {
        if (engine::Camera* c = handle.Get()) c->orthographicSize = v;
    });
    zoomTween.SetEase(ease).SetTarget(this);
}

void CameraController2D::MoveCameraInstantlyToPosition(engine::Vec2 position) {
    engine::Camera* cam = Cam();
    if (!cam) return;
    const engine::Vec2 p = Clamp(position);
    const engine::Vec3 old = cam->transform()->position();
    // Depth is kept, as only x and y are bounded.
    cam->transform()->SetPosition(engine::Vec3(p.x, p.y, old.z));
}

void CameraController2D::Shake(float duration, float strength) {
    engine::Camera* cam = Cam();
    if (!cam) return;
    // The earlier shake is completed, not just dropped, so the new one does not build on a
    // displaced camera.
    shakeTween.Kill(true);
    shakeTween = engine::DOShakePosition(cam->transform(), duration, strength);
}

void CameraController2D::LateUpdate() {
    engine::Camera* cam = Cam();
    // Clamping during a shake would fight its offsets near the edges.
    if (!cam || shakeTween.IsActive()) return;
    const engine::Vec3 p = cam->transform()->position();
    const engine::Vec2 c = Clamp({p.x, p.y});
    if (c.x != p.x || c.y != p.y) cam->transform()->SetPosition(engine::Vec3(c.x, c.y, p.z));
}

// A zoom may stay at the size it reached, but a shake is completed so the camera is not left off
// its place.
void CameraController2D::OnDisable() {
    zoomTween.Kill(false);
    shakeTween.Kill(true);
}
