/*
 * Keeps a process-wide list of registered colliders, answers point and ray queries by testing them
 * one after another, and turns overlaps into enter and exit messages. Simulate builds the sorted
 * pairs that touch now, compares them with the pairs of the previous step and notifies both sides
 * of the differences. Unregister can end a collider's contacts between steps. All of it works on
 * one shared State, and message handlers may call back into it.
 */
#include "engine/input/Physics2D.h"

#include <algorithm>

#include "engine/input/Collider2D.h"
#include "engine/input/TriggerHandler2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {

struct Contact {
    uint64_t keyA = 0, keyB = 0;
    Handle<Collider2D> a, b;
    // Ordering uses the stored keys and not the handles, so a contact still sorts and compares
    // after one of its colliders is gone.
    bool operator<(const Contact& o) const { return keyA != o.keyA ? keyA < o.keyA : keyB < o.keyB; }
    bool SameAs(const Contact& o) const { return keyA == o.keyA && keyB == o.keyB; }
};

struct State {
    std::vector<Collider2D*> colliders;
    std::vector<Contact> contacts;
    // Scratch lists for Simulate, kept here so that their memory is reused from step to step.
    std::vector<Contact> current;
    std::vector<Contact> started;
    std::vector<Contact> ended;
};

State& S() {
    static State state;
    return state;
}

bool Queryable(const Collider2D* c, int mask) {
    // The & 31 keeps the shift within the 32 bits of the mask; layer 5 tests bit value 32.
    return c->isActiveAndEnabled() && !c->IsPendingDestroy() && (mask & (1 << (c->layer() & 31))) != 0;
}

float Depth(const Collider2D* c) { return c->transform() ? c->transform()->position().z : 0.0f; }

void Notify(Collider2D* self, Collider2D* other, bool enter) {
    GameObject* go = self->gameObject();
    if (go == nullptr) return;
    for (Component* c : go->GetComponents<Component>()) {
        auto* h = dynamic_cast<ITriggerHandler2D*>(c);
        if (h == nullptr || !c->isActiveAndEnabled()) continue;
        if (enter)
            h->OnTriggerEnter2D(other);
        else
            h->OnTriggerExit2D(other);
    }
}

void FindContacts(std::vector<Contact>& out) {
    out.clear();
    const auto& list = S().colliders;
    for (size_t i = 0; i < list.size(); ++i) {
        Collider2D* a = list[i];
        if (!Queryable(a, Physics2D::AllLayers)) continue;
        for (size_t j = i + 1; j < list.size(); ++j) {
            Collider2D* b = list[j];
            // At least one side must be a trigger; two solid colliders make no contact here.
            if (!a->isTrigger && !b->isTrigger) continue;
            if (a->gameObject() == b->gameObject() || !Queryable(b, Physics2D::AllLayers)) continue;
            if (!a->Overlaps(*b)) continue;
            uint64_t ka = a->GetInstanceID().Key(), kb = b->GetInstanceID().Key();
            // Putting the smaller key first gives a pair one identity whatever the registration
            // order: keys 9 and 4 are stored as (4, 9). Without it a reordered list would look
            // like an exit and a new enter.
            if (ka > kb) std::swap(a, b), std::swap(ka, kb);
            out.push_back({ka, kb, a, b});
            // The swap above may have left the other collider in a, so the outer one is restored
            // for the next j.
            a = list[i];
        }
    }
    std::sort(out.begin(), out.end());
}

// Contacts in `from` that are missing in `other`, both sorted.
void Difference(const std::vector<Contact>& from, const std::vector<Contact>& other,
                std::vector<Contact>& out) {
    out.clear();
    std::set_difference(from.begin(), from.end(), other.begin(), other.end(), std::back_inserter(out));
}

}  // namespace

void Physics2D::Register(Collider2D* collider) {
    auto& list = S().colliders;
    // A second registration is ignored, otherwise OverlapPointAll would report the collider twice.
    if (std::find(list.begin(), list.end(), collider) == list.end()) list.push_back(collider);
}

void Physics2D::Unregister(Collider2D* collider, bool notify) {
    State& s = S();
    s.colliders.erase(std::remove(s.colliders.begin(), s.colliders.end(), collider), s.colliders.end());
    uint64_t key = collider->GetInstanceID().Key();
    auto involved = [key](const Contact& c) { return c.keyA == key || c.keyB == key; };
    if (!notify) {
        s.contacts.erase(std::remove_if(s.contacts.begin(), s.contacts.end(), involved), s.contacts.end());
        return;
    }
    std::vector<Contact> gone;
    for (const Contact& c : s.contacts)
        if (involved(c)) gone.push_back(c);
    if (gone.empty()) return;
    // The contacts are copied out and erased before any handler runs, so a handler that
    // unregisters the same collider again finds nothing left and sends no second exit.
    s.contacts.erase(std::remove_if(s.contacts.begin(), s.contacts.end(), involved), s.contacts.end());
    for (const Contact& c : gone) {
        Collider2D* other = c.keyA == key ? c.b.Get() : c.a.Get();
        if (other) Notify(other, collider, false);
        Notify(collider, other, false);
    }
}

const std::vector<Collider2D*>& Physics2D::colliders() { return S().colliders; }

// Colliders stay registered and no exit messages are sent. Pairs that still overlap count as new
// at the next Simulate.
void Physics2D::Reset() {
    S().contacts.clear();
    S().current.clear();
    S().started.clear();
    S().ended.clear();
}

int Physics2D::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& results, int layerMask) {
    results.clear();
    for (Collider2D* c : S().colliders)
        if (Queryable(c, layerMask) && c->OverlapPoint(point)) results.push_back(c);
    // A stable sort leaves colliders of equal z in registration order, which matches OverlapPoint,
    // where the first one found wins a tie.
    std::stable_sort(results.begin(), results.end(),
                     [](const Collider2D* a, const Collider2D* b) { return Depth(a) < Depth(b); });
    return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    Collider2D* best = nullptr;
    for (Collider2D* c : S().colliders)
        if (Queryable(c, layerMask) && c->OverlapPoint(point) && (best == nullptr || Depth(c) < Depth(best)))
            best = c;
    return best;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    RaycastHit2D best;
    float bestDistance = 0;
    bool pointQuery = direction.Length() <= 0 || distance <= 0;
    for (Collider2D* c : S().colliders) {
        if (!Queryable(c, layerMask)) continue;
        float d = 0;
        Vec2 n;
        if (!c->Raycast(origin, pointQuery ? Vec2::Zero() : direction, distance, d, n)) continue;
        // The smaller distance wins; z decides only when the distances are exactly equal.
        bool closer = best.collider == nullptr || d < bestDistance ||
                      (d == bestDistance && Depth(c) < Depth(best.collider));
        if (!closer) continue;
        bestDistance = d;
        best.collider = c;
        best.transform = c->transform();
        best.distance = d;
        best.normal = n;
        float len = direction.Length();
        // The direction need not have unit length: from (0, 0) along (0, 2) with d = 3, the point
        // is (0, 3).
        best.point = pointQuery ? origin : origin + direction / len * d;
        best.fraction =
            pointQuery || distance == std::numeric_limits<float>::infinity() ? 0.0f : d / distance;
    }
    return best;
}

void Physics2D::Simulate() {
    State& s = S();
    FindContacts(s.current);
    // If the last step had (1,2) and (1,3) and this one has (1,3) and (2,3), then (1,2) ended and
    // (2,3) started.
    Difference(s.contacts, s.current, s.ended);
    Difference(s.current, s.contacts, s.started);
    // Swapped before any message goes out, so a handler that unregisters a collider works on the
    // new contacts.
    s.contacts.swap(s.current);
    // Handlers may add, remove, move or reset colliders; index loops survive a cleared list.
    for (size_t i = 0; i < s.ended.size(); ++i) {
        // A copy, because a handler that calls Reset clears the list under this loop.
        Contact c = s.ended[i];
        if (Collider2D* a = c.a.Get()) Notify(a, c.b.Get(), false);
        if (Collider2D* b = c.b.Get()) Notify(b, c.a.Get(), false);
    }
    for (size_t i = 0; i < s.started.size(); ++i) {
        Contact c = s.started[i];
        // An enter needs both colliders alive, and the next line checks again because this handler
        // may destroy either. Exits go to the survivor even when the other is gone.
        if (Collider2D* a = c.a.Get(); a && c.b.Get()) Notify(a, c.b.Get(), true);
        if (Collider2D* b = c.b.Get(); b && c.a.Get()) Notify(b, c.a.Get(), true);
    }
}

}  // namespace engine
