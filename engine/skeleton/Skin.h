#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Attachment.h"

namespace engine {

// Attachments by slot index and attachment name. Skins are composed by adding others in order; a
// later skin wins on the same slot and name.
class Skin {
  public:
    explicit Skin(std::string skinName = "") : name(std::move(skinName)) {}

    std::string name;

    void SetAttachment(int slotIndex, const std::string& attachmentName, std::shared_ptr<const Attachment> a);
    const Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
    void AddSkin(const Skin& other);
    void Clear() { slots.clear(); }
    size_t attachmentCount() const;
    void ForEach(const std::function<void(int slot, const std::string& name, const Attachment&)>& fn) const;

  private:
    using SlotMap = std::map<std::string, std::shared_ptr<const Attachment>, std::less<>>;
    std::vector<SlotMap> slots;
};

}  // namespace engine
