#pragma once
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/RaycastHit2D.h"
#include "engine/object/Handle.h"

namespace engine {

class Collider2D;

// Point and ray queries over the enabled 2D colliders, and trigger contacts checked once per fixed
// step. Among several hits at the same distance the collider nearest the camera (lowest z) wins.
class Physics2D {
  public:
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    static Collider2D* OverlapPoint(Vec2 point, int layerMask = DefaultRaycastLayers);
    // Every collider containing the point, nearest the camera first; returns the count.
    static int OverlapPointAll(Vec2 point, std::vector<Collider2D*>& results,
                               int layerMask = DefaultRaycastLayers);
    // A zero direction or distance is a point query at origin.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);

    // Checks trigger contacts: OnTriggerEnter2D / OnTriggerExit2D on both objects, once per contact.
    static void Simulate();

    static void Register(Collider2D* collider);
    // With notify, contacts of the collider end at once: both sides get OnTriggerExit2D while the
    // collider still exists (disabling, deactivating or destroying it).
    static void Unregister(Collider2D* collider, bool notify = false);
    static const std::vector<Collider2D*>& colliders();
    // Forgets every contact in progress (tests, scene resets).
    static void Reset();
};

}  // namespace engine
