/*
 * Turns touches into camera pans and zooms. Each Update first lets TrackFingers refresh both
 * finger slots, then sends one finger's travel through PanToWorld or two fingers' distances
 * through PinchPercent to the camera. The previous positions are moved up afterwards, so a frame
 * passes on just the change since the last one handled. Awake has to measure the screen first:
 * with a zero diagonal a pinch changes nothing.
 */
#include "game/play/input/InputZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/play/input/CameraMain.h"

namespace {
std::string Text(engine::Vec3 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }
}  // namespace

void InputZoom::Awake() {
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    diagonalScreen = std::sqrt(w * w + h * h);
}

engine::Vec3 InputZoom::PanToWorld(engine::Vec2 d, float orthographicSize, float screenHeight) {
    // The orthographic size is half the view height, so one pixel covers 2 * size / height units.
    // Size 5 on 1000 pixels gives 0.01, and a 50 pixel drag pans 0.5.
    const float k = screenHeight > 0 ? orthographicSize / screenHeight * 2 : 0;
    return {d.x * k, d.y * k, 0};
}

float InputZoom::PinchPercent(float previousDistance, float currentDistance, float diagonal) {
    const float change = diagonal > 0 ? (currentDistance - previousDistance) / diagonal : 0;
    // Spreading fingers gives a negative result, closing them a positive one. From 100 to 300
    // pixels on a diagonal of 2000 the change is 0.1 and the result -0.2.
    return -std::clamp(2 * change, -1.0f, 1.0f);
}

void InputZoom::TrackFingers() {
    const int count = engine::Input::touchCount();
    auto follow = [](int& id, engine::Vec2& pre, engine::Vec2& cur, const engine::Touch* t) {
        if (!t) {
            id = -1;
            return;
        }
        // A finger new to this slot starts with equal previous and current positions, so the
        // camera does not jump. This also covers a remaining finger that moves into slot 0 after
        // the first one lifts.
        if (id != t->fingerId) {
            id = t->fingerId;
            pre = t->position;
        }
        cur = t->position;
    };
    engine::Touch one, two;
    if (count > 0) one = engine::Input::GetTouch(0);
    if (count > 1) two = engine::Input::GetTouch(1);
    follow(fingerID_One, prePositionOneTourch, curPositionOneTourch, count > 0 ? &one : nullptr);
    follow(fingerID_Two, prePositionTwoTourch, curPositionTwoTourch, count > 1 ? &two : nullptr);
}

void InputZoom::Update() {
    TrackFingers();
    CameraMain* main = cameraMain.Get();
    engine::Camera* cam = main ? main->Cam() : nullptr;
    if (!cam || fingerID_One < 0) return;
    if (fingerID_Two < 0) {
        const engine::Vec2 d = curPositionOneTourch - prePositionOneTourch;
        engine::Debug::Log("[InputManager] OneTourch pre direction:" + Text(engine::Vec3(d)));
        const engine::Vec3 world =
            PanToWorld(d, cam->orthographicSize, static_cast<float>(cam->pixelHeight()));
        engine::Debug::Log("[InputManager] OneTourch aft direction:" + Text(world));
        main->AddMoveCamera(world);
        prePositionOneTourch = curPositionOneTourch;
        return;
    }
    const float before = engine::Vec2::Distance(prePositionOneTourch, prePositionTwoTourch);
    const float now = engine::Vec2::Distance(curPositionOneTourch, curPositionTwoTourch);
    main->Zoom(PinchPercent(before, now, diagonalScreen));
    prePositionOneTourch = curPositionOneTourch;
    prePositionTwoTourch = curPositionTwoTourch;
}
