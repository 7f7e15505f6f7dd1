#include "game/play/actors/PlayArt.h"

#include <functional>
#include <map>

#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorArt.h"

namespace {
using engine::Color;
using engine::Paint;

Color Hex(const char* text) { return Color::FromHex(text); }
Paint Solid(const char* hex) { return Paint::Solid(Hex(hex)); }
const Paint kOutline = Paint::Solid(Color::FromHex("1E1B24"));

std::shared_ptr<engine::Sprite> Make(engine::Vec2 size, const std::function<void(engine::VectorArt&)>& draw) {
    auto art = std::make_shared<engine::VectorArt>();
    art->size = size;
    art->pixelsPerUnit = 100;
    draw(*art);
    return engine::Sprite::FromArt(art);
}

void Icon(engine::VectorArt& a, const std::string& name) {
    const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    if (has("coin")) {
        a.AddEllipse({8, 8, 84, 84}, Solid("F6C945"), kOutline, 6);
        a.AddEllipse({30, 30, 40, 40}, Solid("E0A526"));
    } else if (has("gem")) {
        a.AddPolygon({{50, 6}, {92, 40}, {50, 94}, {8, 40}}, Solid("4FD6E8"), kOutline, 6);
    } else if (has("key")) {
        a.AddEllipse({8, 26, 44, 44}, Solid("F2C94C"), kOutline, 6);
        a.AddRoundedRect({46, 42, 48, 14}, 4, Solid("F2C94C"), kOutline, 5);
        a.AddRoundedRect({76, 54, 10, 18}, 2, Solid("F2C94C"), kOutline, 4);
    } else if (has("arrow")) {
        a.AddPolygon({{10, 20}, {90, 20}, {50, 92}}, Solid("FFD34D"), kOutline, 6);
    } else if (has("weapon") || has("sword")) {
        a.AddPolygon({{46, 6}, {58, 6}, {58, 66}, {46, 66}}, Solid("D8DEE9"), kOutline, 5);
        a.AddRoundedRect({28, 64, 48, 10}, 3, Solid("8A5A34"), kOutline, 4);
        a.AddRoundedRect({46, 74, 12, 20}, 3, Solid("6B4A2B"), kOutline, 4);
    } else if (has("trap") || has("spike")) {
        a.AddPolygon({{6, 92}, {22, 30}, {38, 92}, {54, 30}, {70, 92}, {86, 30}, {96, 92}}, Solid("9AA3AF"),
                     kOutline, 5);
    } else if (has("lock")) {
        a.AddRoundedRect({18, 40, 64, 52}, 10, Solid("B8862B"), kOutline, 6);
        a.AddEllipse({38, 8, 24, 44}, {}, kOutline, 8);
    } else if (has("bomb")) {
        a.AddEllipse({12, 18, 76, 76}, Solid("2E3440"), kOutline, 6);
        a.AddRoundedRect({62, 6, 10, 20}, 3, Solid("F2994A"));
    } else if (has("random") || has("chest") || has("wardrobe")) {
        a.AddRoundedRect({8, 28, 84, 64}, 10, Solid("9B6B3D"), kOutline, 6);
        a.AddRoundedRect({40, 46, 20, 20}, 4, Solid("F2C94C"));
    } else {
        // Potions, flasks and anything else.
        a.AddEllipse({16, 32, 68, 62}, Solid(has("divide") ? "EB5757" : "56CCF2"), kOutline, 6);
        a.AddRoundedRect({38, 6, 24, 32}, 6, Solid("E0E0E0"), kOutline, 5);
    }
}
}  // namespace

std::shared_ptr<engine::Sprite> PlayArt::IconSprite(const std::string& name) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto sprite = Make({100, 100}, [&](engine::VectorArt& a) { Icon(a, name); });
    cache[name] = sprite;
    return sprite;
}

void PlayArt::SetIcon(engine::SpriteRenderer* sprite, const std::string& name) {
    if (sprite) sprite->sprite = IconSprite(name);
}

float PlayArt::IconHeight(const std::string&) { return 1.0f; }
