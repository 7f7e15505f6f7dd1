#include "game/presentation/sound/SoundCatalog.h"

#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"

namespace {

nlohmann::json ReadIndex() {
    const auto path = engine::AudioClip::assetRoot() / SoundCatalog::INDEX_FILE;
    const auto text = engine::FileUtil::ReadAll(path);
    auto index = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!index.is_object() || !index.contains("clips") || !index["clips"].is_array()) {
        engine::Debug::LogError("[SOUND] The sound index " + path.string() + " is missing or malformed");
        return nlohmann::json::object();
    }
    return index;
}

const nlohmann::json* FindClip(const nlohmann::json& index, std::string_view name) {
    if (!index.contains("clips")) return nullptr;
    for (const auto& clip : index["clips"]) {
        if (!clip.is_object() || !clip.contains("name") || !clip.contains("file")) continue;
        const auto& clipName = clip["name"];
        const auto& file = clip["file"];
        if (clipName.is_string() && clipName.get_ref<const std::string&>() == name && file.is_string()) return &clip;
    }
    return nullptr;
}

// The name a string map of the index ("aliases", "roles") gives for key, or "".
std::string Lookup(const nlohmann::json& index, const char* map, std::string_view key) {
    const auto m = index.find(map);
    if (m == index.end() || !m->is_object()) return {};
    const auto v = m->find(std::string(key));
    return v != m->end() && v->is_string() ? v->get<std::string>() : std::string();
}

std::shared_ptr<engine::AudioClip> LoadClip(const nlohmann::json& index, std::string_view name) {
    const nlohmann::json* clip = FindClip(index, name);
    if (!clip) {
        const std::string target = Lookup(index, "aliases", name);
        if (!target.empty()) clip = FindClip(index, target);
    }
    if (!clip) {
        engine::Debug::LogWarning("[SOUND] No clip named \"" + std::string(name) + "\" in the sound index");
        return nullptr;
    }
    return engine::AudioClip::Load("Sounds/" + (*clip)["file"].get<std::string>());
}

}  // namespace

std::shared_ptr<engine::AudioClip> SoundCatalog::Get(std::string_view name) { return LoadClip(ReadIndex(), name); }

std::shared_ptr<engine::AudioClip> SoundCatalog::ForRole(std::string_view role) {
    const nlohmann::json index = ReadIndex();
    const std::string name = Lookup(index, "roles", role);
    if (name.empty()) {
        engine::Debug::LogWarning("[SOUND] No clip for \"" + std::string(role) + "\" in the sound index");
        return nullptr;
    }
    return LoadClip(index, name);
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundCatalog::Music(std::string_view group) {
    const nlohmann::json index = ReadIndex();
    std::vector<std::shared_ptr<engine::AudioClip>> tracks;
    const auto music = index.find("music");
    if (music == index.end() || !music->is_object()) return tracks;
    const auto names = music->find(std::string(group));
    if (names == music->end() || !names->is_array()) return tracks;
    for (const auto& name : *names) {
        if (!name.is_string()) continue;
        if (auto clip = LoadClip(index, name.get<std::string>())) tracks.push_back(std::move(clip));
    }
    return tracks;
}

std::vector<std::string> SoundCatalog::Names() {
    std::vector<std::string> names;
    const nlohmann::json index = ReadIndex();
    if (!index.contains("clips")) return names;
    for (const auto& clip : index["clips"])
        if (clip.is_object() && clip.contains("name") && clip["name"].is_string())
            names.push_back(clip["name"].get<std::string>());
    return names;
}
