#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

// The game's clips by name, as listed in "Sounds/sounds.json" under the assets folder.
class SoundCatalog {
public:
    static constexpr const char* INDEX_FILE = "Sounds/sounds.json";

    // By clip name or one of its aliases ("power_up"); nullptr (logged) for a name the index does not
    // list or a file that does not load.
    static std::shared_ptr<engine::AudioClip> Get(std::string_view name);
    // The clip the index gives an authored field, e.g. "HeroSound.tingTing".
    static std::shared_ptr<engine::AudioClip> ForRole(std::string_view role);
    // The music tracks of a group ("home", "game"), in index order.
    static std::vector<std::shared_ptr<engine::AudioClip>> Music(std::string_view group);
    static std::vector<std::string> Names();
};
