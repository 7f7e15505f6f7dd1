#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Object.h"

// The game's clips by name, as listed in "Sounds/sounds.json" under the assets folder. The index is read
// once and kept as a data asset in Resources.
class SoundCatalog : public engine::Object {
  public:
    static constexpr const char* INDEX_FILE = "Sounds/sounds.json";
    static constexpr const char* ASSET_PATH = "Sounds/SoundCatalog";

    // By clip name or one of its aliases ("power_up"); nullptr (logged) for a name the index does not
    // list or a file that does not load.
    static std::shared_ptr<engine::AudioClip> Get(std::string_view name);
    // The clip the index gives an authored field, e.g. "HeroSound.tingTing".
    static std::shared_ptr<engine::AudioClip> ForRole(std::string_view role);
    // The music tracks of a group ("home", "game"), in index order.
    static std::vector<std::shared_ptr<engine::AudioClip>> Music(std::string_view group);
    static std::vector<std::string> Names();
    // Reads the index again (after the asset folder changed).
    static void Reload();

  private:
    static const SoundCatalog& Index();
    static std::unique_ptr<SoundCatalog> Read();
    std::shared_ptr<engine::AudioClip> Load(std::string_view name) const;

    std::vector<std::string> names;
    std::map<std::string, std::string, std::less<>> files;
    std::map<std::string, std::string, std::less<>> aliases;
    std::map<std::string, std::string, std::less<>> roles;
    std::map<std::string, std::vector<std::string>, std::less<>> music;
};
