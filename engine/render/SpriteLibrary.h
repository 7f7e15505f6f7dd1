#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites by name: art made in code and registered, or vector art read from "art/<name>.json" under the
// asset root on first use. A missing or bad file logs once and yields null.
class SpriteLibrary {
  public:
    static std::shared_ptr<Sprite> Get(std::string_view name);
    static void Register(const std::string& name, std::shared_ptr<Sprite> sprite);
    static void Clear();
};

}  // namespace engine
