#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

// Position, rotation (Euler degrees; the 2D world uses z) and scale, in a parent/child hierarchy.
// A transform owns its child objects.
class Transform : public Component {
  public:
    Transform() = default;
    Transform(const Transform& other);  // copies the local values, not the children
    ~Transform() override;

    Vec3 localPosition() const { return localPos; }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return localScl; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 p);
    Vec3 eulerAngles() const;  // z is the world rotation
    void SetEulerAngles(Vec3 e);
    Vec3 lossyScale() const;

    const Affine2D& localToWorld() const;
    Affine2D worldToLocal() const { return localToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 InverseTransformPoint(Vec3 p) const;
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    Transform* parent() const { return parentTransform; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A direct child by name, or a path "a/b/c".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    Transform* root();

    // Bumped on every change of this transform or an ancestor; renderers use it to skip work.
    uint32_t version() const { return changeVersion; }

  protected:
    void MarkDirty();
    virtual void OnLocalChanged() {}

  private:
    friend class GameObject;
    friend class Instantiator;
    friend class Lifecycle;

    Vec3 localPos{0, 0, 0};
    Vec3 localEuler{0, 0, 0};
    Vec3 localScl{1, 1, 1};
    Transform* parentTransform = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;

    mutable Affine2D worldMatrix;
    mutable float worldZ = 0;
    mutable bool dirty = true;
    uint32_t changeVersion = 1;
};

}  // namespace engine
