/*
 * Attachments sit in a vector indexed by slot, each element a map from name to shared attachment
 * that grows on demand, so skins may differ in length.
 */
#include "engine/skeleton/Skin.h"

namespace engine {

void Skin::SetAttachment(int slotIndex, const std::string& attachmentName,
                         std::shared_ptr<const Attachment> a) {
    if (slotIndex < 0) return;
    // Slot 5 on an empty skin grows the vector to 6 maps, leaving 0 to 4 empty.
    if (static_cast<size_t>(slotIndex) >= slots.size()) slots.resize(static_cast<size_t>(slotIndex) + 1);
    slots[static_cast<size_t>(slotIndex)][attachmentName] = std::move(a);
}

const Attachment* Skin::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= slots.size()) return nullptr;
    const SlotMap& m = slots[static_cast<size_t>(slotIndex)];
    // The map's std::less<> lets find take the string_view without building a std::string.
    auto it = m.find(attachmentName);
    return it == m.end() ? nullptr : it->second.get();
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this) return;
    // Growing first keeps slots[s] valid below.
    if (other.slots.size() > slots.size()) slots.resize(other.slots.size());
    for (size_t s = 0; s < other.slots.size(); ++s)
        for (const auto& [key, att] : other.slots[s]) slots[s][key] = att;
}

size_t Skin::attachmentCount() const {
    size_t n = 0;
    for (const auto& m : slots) n += m.size();
    return n;
}

// Null entries are skipped here but included in attachmentCount().
void Skin::ForEach(const std::function<void(int, const std::string&, const Attachment&)>& fn) const {
    for (size_t s = 0; s < slots.size(); ++s)
        for (const auto& [key, att] : slots[s])
            if (att) fn(static_cast<int>(s), key, *att);
}

}  // namespace engine
