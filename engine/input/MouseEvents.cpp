/*
 * Turns the left button into press, drag and release messages for the object under the mouse. A
 * press picks the target through the main camera, and later frames keep sending to that target
 * wherever the mouse goes until the release. The target is held as a handle and looked up again in
 * later frames.
 */
#include "engine/input/MouseEvents.h"

#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/MouseHandler.h"
#include "engine/input/Physics2D.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

struct State {
    Handle<GameObject> target;
};

State& S() {
    static State state;
    return state;
}

GameObject* UnderMouse() {
    Camera* cam = Camera::main();
    if (cam == nullptr) return nullptr;
    Vec3 world = cam->ScreenToWorldPoint(Input::mousePosition());
    Collider2D* hit = Physics2D::OverlapPoint(world.xy(), Physics2D::DefaultRaycastLayers & cam->cullingMask);
    return hit ? hit->gameObject() : nullptr;
}

template <class Fn>
void Send(GameObject* go, Fn fn) {
    if (go == nullptr) return;
    Handle<GameObject> keep(go);
    for (Component* c : go->GetComponents<Component>()) {
        // An earlier handler may have destroyed the object, so the handle is tested before the
        // next component is touched.
        if (keep.Get() == nullptr) return;
        auto* h = dynamic_cast<IMouseHandler*>(c);
        if (h != nullptr && c->isActiveAndEnabled() && !c->IsPendingDestroy()) fn(*h);
    }
}

}  // namespace

void MouseEvents::Process() {
    State& s = S();
    if (Input::GetMouseButtonDown(0)) {
        s.target = UnderMouse();
        Send(s.target.Get(), [](IMouseHandler& h) { h.OnMouseDown(); });
        return;
    }
    GameObject* target = s.target.Get();
    if (target == nullptr) return;
    if (Input::GetMouseButton(0)) {
        Send(target, [](IMouseHandler& h) { h.OnMouseDrag(); });
        return;
    }
    if (Input::GetMouseButtonUp(0)) {
        // Tested before OnMouseUp runs, because that handler may move or remove the object.
        bool over = UnderMouse() == target;
        Send(target, [](IMouseHandler& h) { h.OnMouseUp(); });
        if (over) Send(s.target.Get(), [](IMouseHandler& h) { h.OnMouseUpAsButton(); });
    }
    // Also reached when the button is neither pressed, held nor released, so a lost press leaves
    // no target behind.
    s.target = nullptr;
}

void MouseEvents::Reset() { S() = State{}; }

GameObject* MouseEvents::pressed() { return S().target.Get(); }

}  // namespace engine
