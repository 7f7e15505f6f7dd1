#include "game/actors/PlayArt.h"

#include <functional>
#include <map>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorArt.h"
#include "game/actors/ActorRig.h"

namespace {
using engine::Color;
using engine::Paint;

Color Hex(const char* text) { return Color::FromHex(text); }
Paint Solid(const char* hex) { return Paint::Solid(Hex(hex)); }
const Paint kOutline = Paint::Solid(Color::FromHex("1E1B24"));

// The draw callback runs before this returns, so callers may capture locals by reference. At 100
// pixels per unit, a 100 by 100 icon is one world unit high, which is what IconHeight returns.
std::shared_ptr<engine::Sprite> Make(engine::Vec2 size, const std::function<void(engine::VectorArt&)>& draw) {
    auto art = std::make_shared<engine::VectorArt>();
    art->size = size;
    art->pixelsPerUnit = 100;
    draw(*art);
    return engine::Sprite::FromArt(art);
}

void Figure(engine::VectorArt& a, float w, float h, bool dress) {
    // Proportions follow the width: at 90 by 130 the head is 55.8 across and the rounded body
    // starts at 41.85, so the head overlaps it and has to be added afterwards.
    const float head = w * 0.62f;
    if (dress) {
        a.AddPolygon({{w * 0.5f, head * 0.8f}, {w * 0.98f, h - 4}, {w * 0.02f, h - 4}}, Solid("F2F2F2"),
                     kOutline, 5);
    } else {
        a.AddRoundedRect({w * 0.12f, head * 0.75f, w * 0.76f, h - head * 0.75f - 4}, 18, Solid("F2F2F2"),
                         kOutline, 5);
    }
    a.AddEllipse({(w - head) * 0.5f, 4, head, head}, Solid("FFE0C2"), kOutline, 5);
    a.AddEllipse({w * 0.36f, head * 0.38f, 9, 12}, Solid("1E1B24"));
    a.AddEllipse({w * 0.56f, head * 0.38f, 9, 12}, Solid("1E1B24"));
}

void Icon(engine::VectorArt& a, const std::string& name) {
    // The first matching word wins and case matters, so the order of the branches is part of the
    // result: "random_weapon" draws a sword, not a chest. A name with no known word falls through
    // to the flask, whose colour changes if it contains "divide".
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

std::shared_ptr<engine::Sprite> PlayArt::BodySprite(Body body) {
    static std::map<Body, std::shared_ptr<engine::Sprite>> cache;
    if (auto it = cache.find(body); it != cache.end()) return it->second;
    // The boss is the same figure on a larger canvas, 126 by 182 instead of 90 by 130; only the
    // princess gets the dress.
    const float scale = body == Body::BOSS ? 1.4f : 1.0f;
    const engine::Vec2 size{90 * scale, 130 * scale};
    auto sprite =
        Make(size, [&](engine::VectorArt& a) { Figure(a, size.x, size.y, body == Body::PRINCESS); });
    cache[body] = sprite;
    return sprite;
}

std::shared_ptr<engine::Sprite> PlayArt::WeaponSprite() {
    static auto sprite = Make({100, 100}, [](engine::VectorArt& a) { Icon(a, "weapon"); });
    return sprite;
}

std::shared_ptr<engine::Sprite> PlayArt::IconSprite(const std::string& name) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    // The key is the whole name, so two names that share a word still get separate sprites.
    // Entries are not evicted and live until the program ends.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto sprite = Make({100, 100}, [&](engine::VectorArt& a) { Icon(a, name); });
    cache[name] = sprite;
    return sprite;
}

void PlayArt::SetIcon(engine::SpriteRenderer* sprite, const std::string& name) {
    if (sprite) sprite->sprite = IconSprite(name);
}

float PlayArt::IconHeight(const std::string&) { return 1.0f; }

engine::Color PlayArt::TintFor(const std::string& name) {
    static const char* palette[] = {"6FCF97", "56CCF2", "BB6BD9", "F2994A", "EB5757", "F2C94C",
                                    "2F80ED", "27AE60", "9B51E0", "F299C1", "A3A3A3"};
    const size_t h = std::hash<std::string>{}(name);
    // The same name keeps its colour throughout a run, but with 11 colours different names can
    // share one, and std::hash may differ between standard libraries.
    return Color::FromHex(palette[h % (sizeof palette / sizeof palette[0])]);
}

void PlayArt::ApplySkins(ActorRig& rig) {
    const auto& skins = rig.Skins();
    // The order of tinted matters: entry 0 is the body and entry 1 the weapon. Either handle may
    // be empty, and a rig with one drawing simply has no weapon to show.
    if (rig.tinted.empty()) return;
    if (engine::SpriteRenderer* body = rig.tinted[0].Get(); body && !skins.empty()) {
        Color c = TintFor(skins[0]);
        // Takes over the rig's current alpha, so changing skins during a fade does not make the
        // drawing jump back to the palette colour's own alpha.
        c.a = rig.Alpha();
        body->SetColor(c);
    }
    if (rig.tinted.size() < 2) return;
    if (engine::SpriteRenderer* weapon = rig.tinted[1].Get()) {
        // A missing second skin and "weapon/weapon00_0" both count as unarmed and hide the
        // drawing; "weapon/weapon01_0" shows it.
        const bool armed = skins.size() > 1 && skins[1] != "weapon/weapon00_0";
        weapon->gameObject()->SetActive(armed);
        if (armed) {
            Color c = TintFor(skins[1]);
            c.a = rig.Alpha();
            weapon->SetColor(c);
        }
    }
}

void PlayArt::Thunder(engine::Vec3 position) {
    engine::Debug::Log("[Effect] thunder at " + std::to_string(position.x) + "," +
                       std::to_string(position.y));
}
