#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/Slot.h"

namespace engine {

class SkeletonData;

// One posed instance of skeleton data: bones, slots, draw order, the skin in use and the skeleton's own
// colour (its alpha is what fades use). Attachment lookups try the skin, then the default skin.
class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> skeletonData);

    const SkeletonData& data() const { return *dataRef; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return dataRef; }

    std::vector<Bone>& bones() { return boneList; }
    const std::vector<Bone>& bones() const { return boneList; }
    std::vector<Slot>& slots() { return slotList; }
    const std::vector<Slot>& slots() const { return slotList; }
    std::vector<int>& drawOrder() { return order; }
    const std::vector<int>& drawOrder() const { return order; }

    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);

    // A named skin of the data; false (and a log line) when there is none.
    bool SetSkin(std::string_view skinName);
    // Slots showing the setup attachment of the old skin switch to the new one's.
    void SetSkin(std::shared_ptr<const Skin> newSkin);
    const Skin* skin() const { return current.get(); }
    const std::shared_ptr<const Skin>& skinPtr() const { return current; }

    const Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    Color color = Color::White();
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    float x = 0, y = 0, scaleX = 1, scaleY = 1;

  private:
    std::shared_ptr<const SkeletonData> dataRef;
    std::vector<Bone> boneList;
    std::vector<Slot> slotList;
    std::vector<int> order;
    std::shared_ptr<const Skin> current;
    // Each slot's setup attachment under `setupSkin` (the pose is set every frame; skins do not change).
    std::vector<const Attachment*> setupAttachments;
    std::shared_ptr<const Skin> setupSkin;
    bool setupKnown = false;
};

}  // namespace engine
