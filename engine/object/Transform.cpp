/*
 * Keeps a tree of objects with local position, rotation and scale, and derives world values from
 * them on demand. Changes to local values end in MarkDirty, which flags the whole subtree;
 * localToWorld later rebuilds the matrix from the parent's and caches it with worldZ. So worldZ is
 * current only after localToWorld has run. SetParent moves ownership between child lists and root
 * lists, then tells Lifecycle when the move changed the active state.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/RootHost.h"
#include "engine/object/RootList.h"

namespace engine {

namespace {
struct Decomposed {
    Vec2 pos;
    float degrees;
    Vec2 scale;
};
// Splits a matrix into position, angle and scale. A mirror shows up as a negative y scale: a=2,
// b=0, c=0, d=-3 gives sx 2, det -6, sy -3 and 0 degrees. When sx is near zero, sy comes from the
// second column's length, which avoids the division.
Decomposed Decompose(const Affine2D& m) {
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float det = m.a * m.d - m.b * m.c;
    float sy = sx > 1e-12f ? det / sx : std::sqrt(m.c * m.c + m.d * m.d);
    float deg = std::atan2(m.b, m.a) * Mathf::Rad2Deg;
    return {{m.tx, m.ty}, deg, {sx, sy}};
}
}  // namespace

// The other members keep their defaults, so a copy starts without a parent, dirty and at version
// 1.
Transform::Transform(const Transform& other)
    : Component(other), localPos(other.localPos), localEuler(other.localEuler), localScl(other.localScl) {}

Transform::~Transform() {
    // Children go first, deepest last-in first-out, while this transform is still whole.
    while (!children.empty()) children.pop_back();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPos = p;
    MarkDirty();
}
void Transform::SetLocalEulerAngles(Vec3 e) {
    localEuler = e;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    localScl = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    ++changeVersion;
    dirty = true;
    OnLocalChanged();
    // The walk goes on through children that are already dirty, because their version has to move
    // on each change too.
    for (auto& c : children) c->transform()->MarkDirty();
}

const Affine2D& Transform::localToWorld() const {
    if (dirty) {
        Affine2D local = Affine2D::TRS(localPos.xy(), localEuler.z, localScl.xy());
        // The recursion climbs only while ancestors are dirty. It also refreshes the parent's
        // worldZ, which the next line reads.
        if (parentTransform) {
            worldMatrix = parentTransform->localToWorld() * local;
            worldZ = parentTransform->worldZ + localPos.z;
        } else {
            worldMatrix = local;
            worldZ = localPos.z;
        }
        dirty = false;
    }
    return worldMatrix;
}

Vec3 Transform::position() const {
    const Affine2D& m = localToWorld();
    return {m.tx, m.ty, worldZ};
}

void Transform::SetPosition(Vec3 p) {
    if (!parentTransform) {
        SetLocalPosition(p);
        return;
    }
    Vec2 local = parentTransform->worldToLocal().Apply(p.xy());
    parentTransform->localToWorld();
    // Depth is a plain sum up the tree, so the parent's share is subtracted: world z 5 under a
    // parent at 2 stores 3.
    SetLocalPosition({local.x, local.y, p.z - parentTransform->worldZ});
}

Vec3 Transform::eulerAngles() const {
    const Affine2D& m = localToWorld();
    return {localEuler.x, localEuler.y, std::atan2(m.b, m.a) * Mathf::Rad2Deg};
}

void Transform::SetEulerAngles(Vec3 e) {
    float parentZ = parentTransform ? parentTransform->eulerAngles().z : 0.0f;
    SetLocalEulerAngles({e.x, e.y, e.z - parentZ});
}

Vec3 Transform::lossyScale() const {
    Decomposed d = Decompose(localToWorld());
    float z = localScl.z;
    // The 2D matrix carries no z scale, so it is multiplied up the ancestor chain.
    for (Transform* p = parentTransform; p; p = p->parentTransform) z *= p->localScl.z;
    return {d.scale.x, d.scale.y, z};
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    Vec2 w = localToWorld().Apply(p.xy());
    return {w.x, w.y, worldZ + p.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    Vec2 l = worldToLocal().Apply(p.xy());
    localToWorld();
    return {l.x, l.y, p.z - worldZ};
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return 0;
    auto& sib = parentTransform->children;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) return;
    auto& sib = parentTransform->children;
    int cur = GetSiblingIndex();
    // Out-of-range positions go to the nearest end.
    index = Mathf::Clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (cur == index) return;
    auto moving = std::move(sib[static_cast<size_t>(cur)]);
    sib.erase(sib.begin() + cur);
    // The index counts places after the removal: moving A to 2 in A B C D gives B C A D.
    sib.insert(sib.begin() + index, std::move(moving));
    // No matrix changes here, but the versions of the parent and its subtree move, so readers of
    // version() notice the new order.
    parentTransform->MarkDirty();
}

void Transform::SetAsLastSibling() {
    if (parentTransform) SetSiblingIndex(parentTransform->childCount() - 1);
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : cur->children)
            if (c->name == part && !c->IsPendingDestroy()) {
                next = c->transform();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves cur at this and gives null, as does a name that was not found.
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this, so a transform counts as its own child. SetParent relies on that to
    // refuse itself as parent.
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    GameObject* go = gameObject();
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("[Transform] cannot parent " + go->name + " under its own child");
        return;
    }
    // Holds the object between the two lists; without it, erasing the old entry would destroy the
    // object and this transform.
    std::unique_ptr<GameObject> owned;
    if (parentTransform) {
        auto& sib = parentTransform->children;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == go; });
        owned = std::move(*it);
        sib.erase(it);
    } else if (go->owningList) {
        owned = go->owningList->TakeRoot(go);
    }
    if (!owned) {
        Debug::LogError("[Transform] " + go->name + " is a template root and cannot be moved");
        return;
    }
    bool wasActive = go->activeInHierarchy();
    // Taken before the parent changes, since a dirty matrix would otherwise be built against the
    // new parent.
    Affine2D world = localToWorld();
    float wz = worldZ;

    parentTransform = newParent;
    if (newParent) {
        newParent->children.push_back(std::move(owned));
    } else {
        RootHost::Active().AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        // Re-expresses the old world matrix in the new parent's space: world (12, 3) under an
        // unrotated, unscaled parent at (10, 0) becomes local (2, 3).
        Affine2D local = newParent ? newParent->worldToLocal() * world : world;
        Decomposed d = Decompose(local);
        float pz = 0;
        if (newParent) {
            newParent->localToWorld();
            pz = newParent->worldZ;
        }
        localPos = {d.pos.x, d.pos.y, wz - pz};
        localEuler.z = d.degrees;
        localScl = {d.scale.x, d.scale.y, localScl.z};
    }
    MarkDirty();

    bool nowActive = go->activeInHierarchy();
    // Runs last, when the links and local values are settled, and only if the move changed the
    // active state.
    if (wasActive && !nowActive) Lifecycle::OnDeactivated(go);
    if (!wasActive && nowActive) Lifecycle::OnActivated(go);
}

}  // namespace engine
