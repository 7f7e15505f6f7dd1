/*
 * Keeps one process-wide map from name to sprite, which lookups fill on demand and registration
 * overwrites.
 */
#include "engine/render/SpriteLibrary.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Sprites() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m;
    return m;
}

// The name becomes part of a file path: "ui/button" passes, while "../x", "/x", "a..b", a
// backslash or an empty name is refused.
bool SafeName(std::string_view n) {
    return !n.empty() && n.find("..") == std::string_view::npos && n.front() != '/' &&
           n.find('\\') == std::string_view::npos;
}
}  // namespace

std::shared_ptr<Sprite> SpriteLibrary::Get(std::string_view name) {
    auto& m = Sprites();
    if (auto it = m.find(name); it != m.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    if (!SafeName(name)) {
        Debug::LogError("[Art] refused sprite name \"" + std::string(name) + "\"");
    } else if (auto json = Resources::LoadJson("art/" + std::string(name) + ".json")) {
        sprite = Sprite::FromArt(VectorArt::FromJson(*json, std::string(name)));
    }
    // Null is stored as well, so a failed name is not read or logged again until Register or
    // Clear.
    m.emplace(std::string(name), sprite);
    return sprite;
}

void SpriteLibrary::Register(const std::string& name, std::shared_ptr<Sprite> sprite) {
    Sprites()[name] = std::move(sprite);
}
// Sprites that were registered from code have to be registered again after this.
void SpriteLibrary::Clear() { Sprites().clear(); }

}  // namespace engine
