/*
 * Looks up parts of the skeleton data by name and loads that data from JSON files. Load resolves
 * the path and checks the cache, Parse turns text into JSON, and FromJson builds the data and
 * turns exceptions into a log line and nullptr. The cache is one map shared by all callers of
 * Load.
 */
#include "engine/skeleton/SkeletonData.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/io/FileUtil.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

namespace {
template <class List>
int IndexByName(const List& list, std::string_view name) {
    // A linear search where the first match wins; -1 means not found.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

std::map<std::string, std::shared_ptr<SkeletonData>>& Cache() {
    static std::map<std::string, std::shared_ptr<SkeletonData>> cache;
    return cache;
}
}  // namespace

int SkeletonData::FindBoneIndex(std::string_view boneName) const { return IndexByName(bones, boneName); }
int SkeletonData::FindSlotIndex(std::string_view slotName) const { return IndexByName(slots, slotName); }

const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
    int i = FindBoneIndex(boneName);
    return i < 0 ? nullptr : &bones[static_cast<size_t>(i)];
}

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
    int i = FindSlotIndex(slotName);
    return i < 0 ? nullptr : &slots[static_cast<size_t>(i)];
}

std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& s : skins)
        if (s->name == skinName) return s;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a->name == animationName) return a.get();
    return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view eventName) const {
    for (const auto& e : events)
        if (e->name == eventName) return e.get();
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& j, const std::string& name) {
    try {
        return SkeletonJson::Read(j, name);
    } catch (const std::exception& e) {
        // The reader reports bad input by throwing, and the exception stops here, so callers only
        // need to test for nullptr.
        Debug::LogError("[SKELETON] " + name + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& name) {
    std::string error;
    auto j = JsonText::Parse(text, &error);
    // A discarded value is how a failed parse shows up here; it must not reach the reader.
    if (j.is_discarded()) {
        Debug::LogError("[SKELETON] " + name + ": malformed JSON (" + error + ")");
        return nullptr;
    }
    return FromJson(j, name);
}

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::filesystem::path& path) {
    std::filesystem::path file = path;
    if (!file.has_extension()) file += ".json";  // catalogues name skeletons without it
    std::filesystem::path full = file.is_absolute() ? file : Resources::AssetPath(file.generic_string());
    // Normalising gives different spellings of a path one cache entry: "a/../hero.json" and
    // "hero.json" share a key.
    std::string key = full.lexically_normal().generic_string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto text = FileUtil::ReadAll(full);
    if (!text) {
        Debug::LogError("[SKELETON] cannot read " + key);
        return nullptr;
    }
    auto data = Parse(*text, full.stem().string());
    // Only a successful load is stored, so a missing or bad file is read again on the next call.
    if (data) cache[key] = data;
    return data;
}

// Drops only the cache's own references; skeletons still holding the data keep it alive, and the
// next Load reads the file anew.
void SkeletonData::ClearCache() { Cache().clear(); }

}  // namespace engine
