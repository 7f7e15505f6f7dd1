/*
 * Reports the 2D colliders under a pointer as raycast results. The pointer position goes through
 * the event camera into the world, Physics2D returns the hits nearest first, and one result per
 * hit is appended to the caller's list.
 */
#include "engine/input/Physics2DRaycaster.h"

#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Physics2DRaycaster::eventCamera() const {
    Camera* own = gameObject() ? gameObject()->GetComponent<Camera>() : nullptr;
    return own != nullptr ? own : Camera::main();
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData,
                                 std::vector<RaycastResult>& resultAppendList) {
    Camera* cam = eventCamera();
    // A camera drawing into a texture is skipped, since the pointer is in window pixels.
    if (cam == nullptr || cam->targetTexture != nullptr) return;
    if (!cam->pixelRect().Contains(eventData.position)) return;
    Vec3 world = cam->ScreenToWorldPoint(Vec3(eventData.position.x, eventData.position.y, 0));
    float cameraZ = cam->transform()->position().z;
    Physics2D::OverlapPointAll(world.xy(), hits, eventMask & cam->cullingMask);
    for (Collider2D* c : hits) {
        RaycastResult r;
        r.gameObject = c->gameObject();
        r.module = this;
        // Measured along z from the camera: a camera at -10 and an object at 2 give 12.
        r.distance = c->transform()->position().z - cameraZ;
        if (auto* renderer = c->gameObject()->GetComponent<Renderer>()) {
            r.sortingLayer = renderer->sortingLayerValue();
            r.sortingOrder = renderer->sortingOrder;
        }
        r.worldPosition = world.xy();
        r.screenPosition = eventData.position;
        // Counts the results already in the list, including those of earlier raycasters.
        r.index = static_cast<int>(resultAppendList.size());
        resultAppendList.push_back(r);
    }
    // The member keeps its memory for the next call, but no raw collider pointers.
    hits.clear();
}

}  // namespace engine
