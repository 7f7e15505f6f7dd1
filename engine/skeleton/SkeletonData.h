#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Event.h"
#include "engine/skeleton/Skin.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;
    float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color = Color::White();
    std::string attachmentName;  // empty: nothing shown in the set-up pose
};

// Shared, immutable skeleton data: bones (parents first), slots in set-up draw order, skins ("default" is
// the fallback), events and animations. Loaded from our JSON (see tools/castgen).
class SkeletonData {
  public:
    std::string name;
    float width = 0, height = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::shared_ptr<Skin>> skins;
    std::shared_ptr<Skin> defaultSkin;
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<std::unique_ptr<Animation>> animations;

    int FindBoneIndex(std::string_view boneName) const;
    int FindSlotIndex(std::string_view slotName) const;
    const BoneData* FindBone(std::string_view boneName) const;
    const SlotData* FindSlot(std::string_view slotName) const;
    std::shared_ptr<Skin> FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    const EventData* FindEvent(std::string_view eventName) const;

    // Bad input logs a "[SKELETON]" line and yields nullptr.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& j, const std::string& name = "");
    static std::shared_ptr<SkeletonData> Parse(const std::string& text, const std::string& name = "");
    // Loads a file once and shares it; relative paths are under the asset root.
    static std::shared_ptr<SkeletonData> Load(const std::filesystem::path& path);
    static void ClearCache();
};

}  // namespace engine
