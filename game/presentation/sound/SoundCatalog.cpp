/*
 * Turns the JSON sound index into lookup tables and loads clips through them. Index supplies the
 * shared catalog, reading it when Resources has none, and the public lookups go through it. A role
 * leads to a name, a name or alias leads to a file, and Load turns that file into a clip. Clips
 * are loaded on request, not while the index is read.
 */
#include "game/presentation/sound/SoundCatalog.h"

#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace {

using Map = std::map<std::string, std::string, std::less<>>;

// A string-to-string member of the index; entries of other types are skipped.
Map ReadMap(const nlohmann::json& index, const char* key) {
    Map out;
    const auto m = index.find(key);
    // A missing member gives an empty map without a log entry, so the index may omit aliases or
    // roles.
    if (m == index.end() || !m->is_object()) return out;
    for (const auto& [k, v] : m->items())
        if (v.is_string()) out.emplace(k, v.get<std::string>());
    return out;
}

}  // namespace

// Returns a catalog even on failure, just an empty one. Index relies on this: it stores the result
// and dereferences it without a check.
std::unique_ptr<SoundCatalog> SoundCatalog::Read() {
    auto catalog = std::make_unique<SoundCatalog>();
    const auto path = engine::AudioClip::assetRoot() / INDEX_FILE;
    const auto text = engine::FileUtil::ReadAll(path, engine::JsonText::MAX_BYTES);
    // An unreadable file becomes a null JSON value, which fails the object test below and shares
    // the error path with malformed text.
    const auto index = text ? engine::JsonText::Parse(*text) : nlohmann::json();
    if (!index.is_object() || !index.contains("clips") || !index["clips"].is_array()) {
        engine::Debug::LogError("[SOUND] The sound index " + path.string() + " is missing or malformed");
        return catalog;
    }
    for (const auto& clip : index["clips"]) {
        if (!clip.is_object() || !clip.contains("name") || !clip.contains("file")) continue;
        if (!clip["name"].is_string() || !clip["file"].is_string()) continue;
        const std::string name = clip["name"].get<std::string>();
        // The first clip with a given name wins. Only a successful insert reaches names, so that
        // list has no duplicates and keeps index order, which the sorted map would lose.
        if (catalog->files.emplace(name, clip["file"].get<std::string>()).second)
            catalog->names.push_back(name);
    }
    catalog->aliases = ReadMap(index, "aliases");
    catalog->roles = ReadMap(index, "roles");
    const auto music = index.find("music");
    if (music != index.end() && music->is_object()) {
        for (const auto& [group, list] : music->items()) {
            if (!list.is_array()) continue;
            // Creates the group even if no string follows, so an empty list and an unknown group
            // both yield no tracks.
            auto& tracks = catalog->music[group];
            for (const auto& name : list)
                if (name.is_string()) tracks.push_back(name.get<std::string>());
        }
    }
    return catalog;
}

const SoundCatalog& SoundCatalog::Index() {
    // A catalog made from a bad index is found here too, so the file is not read again on each
    // lookup; Reload forces a new attempt.
    if (auto* catalog = engine::Resources::LoadAsset<SoundCatalog>(ASSET_PATH)) return *catalog;
    Reload();
    return *engine::Resources::LoadAsset<SoundCatalog>(ASSET_PATH);
}

void SoundCatalog::Reload() { engine::Resources::AddAsset(ASSET_PATH, Read()); }

std::shared_ptr<engine::AudioClip> SoundCatalog::Load(std::string_view soundName) const {
    auto file = files.find(soundName);
    if (file == files.end()) {
        // Aliases are tried only after real names, so a clip name beats an alias spelled the same.
        // One step is followed: an alias must point to a clip name, not to another alias.
        const auto alias = aliases.find(soundName);
        if (alias != aliases.end()) file = files.find(alias->second);
    }
    if (file == files.end()) {
        engine::Debug::LogWarning("[SOUND] No clip named \"" + std::string(soundName) +
                                  "\" in the sound index");
        return nullptr;
    }
    // The index stores file paths relative to the sound folder: "tap.ogg" is loaded as
    // "Sounds/tap.ogg".
    return engine::AudioClip::Load("Sounds/" + file->second);
}

std::shared_ptr<engine::AudioClip> SoundCatalog::Get(std::string_view name) { return Index().Load(name); }

std::shared_ptr<engine::AudioClip> SoundCatalog::ForRole(std::string_view role) {
    const SoundCatalog& index = Index();
    const auto it = index.roles.find(role);
    if (it == index.roles.end()) {
        engine::Debug::LogWarning("[SOUND] No clip for \"" + std::string(role) + "\" in the sound index");
        return nullptr;
    }
    // Goes through Load, so a role may name either a clip or an alias.
    return index.Load(it->second);
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundCatalog::Music(std::string_view group) {
    const SoundCatalog& index = Index();
    std::vector<std::shared_ptr<engine::AudioClip>> tracks;
    const auto it = index.music.find(group);
    if (it == index.music.end()) return tracks;
    for (const std::string& name : it->second)
        if (auto clip = index.Load(name)) tracks.push_back(std::move(clip));
    return tracks;
}

std::vector<std::string> SoundCatalog::Names() { return Index().names; }
