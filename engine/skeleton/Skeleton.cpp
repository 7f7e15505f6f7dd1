/*
 * Turns shared skeleton data into one posable instance and computes its world transforms. Bones
 * and slots are built in the order of the data, so an index found by name in the data is also the
 * index into the instance's own lists. Posing writes local values and attachments; world matrices
 * stay as they were until UpdateWorldTransform runs, so it must follow a change of pose.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/log/Debug.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Null data becomes an empty skeleton, so the other methods need no null check. Bones and slots
// point into the data's vectors, which must not be resized while this instance lives.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> skeletonData) : dataRef(std::move(skeletonData)) {
    if (!dataRef) dataRef = std::make_shared<SkeletonData>();
    boneList.reserve(dataRef->bones.size());
    for (const BoneData& b : dataRef->bones) boneList.emplace_back(&b, b.parent);
    slotList.reserve(dataRef->slots.size());
    for (const SlotData& s : dataRef->slots) slotList.emplace_back(&s, s.bone);
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = dataRef->FindBoneIndex(name);
    return i < 0 ? nullptr : &boneList[static_cast<size_t>(i)];
}

const Bone* Skeleton::FindBone(std::string_view name) const {
    int i = dataRef->FindBoneIndex(name);
    return i < 0 ? nullptr : &boneList[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = dataRef->FindSlotIndex(name);
    return i < 0 ? nullptr : &slotList[static_cast<size_t>(i)];
}

bool Skeleton::SetSkin(std::string_view skinName) {
    auto found = dataRef->FindSkin(skinName);
    if (!found) {
        Debug::LogWarning("[SKELETON] " + dataRef->name + ": no skin \"" + std::string(skinName) + "\"");
        return false;
    }
    SetSkin(std::shared_ptr<const Skin>(found));
    return true;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> newSkin) {
    current = std::move(newSkin);
    // Each slot is looked up again by the name it shows, or by its setup name when it shows
    // nothing, so a hidden slot can reappear here. A slot without a match keeps its attachment.
    for (size_t i = 0; i < slotList.size(); ++i) {
        Slot& s = slotList[i];
        const std::string& name = s.attachment ? s.attachment->name : s.data->attachmentName;
        if (name.empty()) continue;
        if (const Attachment* a = GetAttachment(static_cast<int>(i), name)) s.attachment = a;
    }
}

const Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    if (attachmentName.empty()) return nullptr;
    if (current)
        if (const Attachment* a = current->GetAttachment(slotIndex, attachmentName)) return a;
    return dataRef->defaultSkin ? dataRef->defaultSkin->GetAttachment(slotIndex, attachmentName) : nullptr;
}

// An empty attachment name clears the slot and succeeds; an unknown one fails and leaves the slot
// as it was.
bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    int i = dataRef->FindSlotIndex(slotName);
    if (i < 0) return false;
    const Attachment* a = GetAttachment(i, attachmentName);
    if (!a && !attachmentName.empty()) return false;
    slotList[static_cast<size_t>(i)].attachment = a;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : boneList) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    // Names are looked up again only when the skin or slot count changes. Holding setupSkin keeps
    // the old skin alive, so a new one cannot take its address and pass for it.
    if (!setupKnown || setupSkin != current || setupAttachments.size() != slotList.size()) {
        setupAttachments.resize(slotList.size());
        for (size_t i = 0; i < slotList.size(); ++i)
            setupAttachments[i] = GetAttachment(static_cast<int>(i), slotList[i].data->attachmentName);
        setupSkin = current;
        setupKnown = true;
    }
    order.resize(slotList.size());
    for (size_t i = 0; i < slotList.size(); ++i) {
        order[i] = static_cast<int>(i);
        Slot& s = slotList[i];
        s.color = s.data->color;
        s.attachment = setupAttachments[i];
    }
}

// Parents must come before children in the list, or a child would use its parent's previous
// matrix. For a parentless bone at x 3 under a skeleton with x 10 and scaleX 2, worldX becomes 10
// + 2 * 3 = 16.
void Skeleton::UpdateWorldTransform() {
    Affine2D root = Affine2D::TRS({x, y}, 0, {scaleX, scaleY});
    for (Bone& b : boneList) {
        const Affine2D& parent = b.parent >= 0 ? boneList[static_cast<size_t>(b.parent)].WorldMatrix() : root;
        b.SetWorld(parent * b.LocalMatrix());
    }
}

}  // namespace engine
