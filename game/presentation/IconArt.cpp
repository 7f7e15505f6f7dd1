#include "game/presentation/IconArt.h"

#include <map>
#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/VectorArt.h"

std::shared_ptr<engine::Sprite> IconArt::Get(const std::string& name) {
    // No name is no icon to look for (a stack whose kind is unknown): the stand-in, without a log line.
    std::shared_ptr<engine::Sprite> sprite = name.empty() ? nullptr : engine::SpriteLibrary::Get(name);
    return sprite ? sprite : engine::SpriteLibrary::Get("missing");
}

std::shared_ptr<engine::Sprite> IconArt::Sized(const std::string& name, float height) {
    static std::map<std::pair<std::string, float>, std::shared_ptr<engine::Sprite>> cache;
    auto& slot = cache[{name, height}];
    if (slot) return slot;
    std::shared_ptr<engine::Sprite> art = Get(name);
    if (!art || !art->art() || height <= 0) return slot = art;
    auto scaled = std::make_shared<engine::VectorArt>(*art->art());
    scaled->pixelsPerUnit = scaled->size.y / height;
    return slot = engine::Sprite::FromArt(scaled);
}
