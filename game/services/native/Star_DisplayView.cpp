/*
 * Turns a star rating into a fill share and shows it in one of two ways. OnUpdate sets the fill
 * amount of a canvas image if there is one; otherwise it shows a sprite from StarsArt, which draws
 * five stars and lays gold, clipped by LeftOf, over them.
 */
#include "game/services/native/Star_DisplayView.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/object/GameObject.h"
#include "engine/render/VectorArt.h"
#include "engine/ui/Image.h"
#include "sdk/AdCreatives.h"

namespace {
using engine::Vec2;

// The part of a polygon left of x = cut (Sutherland-Hodgman against one edge).
std::vector<Vec2> LeftOf(const std::vector<Vec2>& poly, float cut) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const bool ina = a.x <= cut, inb = b.x <= cut;
        if (ina) out.push_back(a);
        if (ina != inb) {
            // The ends lie on different sides of the cut, so b.x - a.x is not zero. From x 10 to
            // 30 with the cut at 15, t is 0.25.
            const float t = (cut - a.x) / (b.x - a.x);
            out.push_back({cut, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}
}  // namespace

// A rating of 4.5 gives 0.9; 7 gives 1 and -1 gives 0.
float Star_DisplayView::FillFor(double rating) {
    return static_cast<float>(std::clamp(rating, 0.0, maxStar) / maxStar);
}

std::shared_ptr<engine::Sprite> Star_DisplayView::StarsArt(float value) {
    static std::map<int, std::shared_ptr<engine::Sprite>> cache;
    // Rounding to whole percents limits the cache to 101 sprites, which it holds until the program
    // ends.
    const int key = static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 100));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto art = std::make_shared<engine::VectorArt>();
    art->size = {500, 100};
    // Key 90 cuts at x = 450, the centre of the fifth star, so four stars are gold and the last is
    // half gold.
    const float cut = 500.0f * static_cast<float>(key) / 100.0f;
    for (int i = 0; i < 5; ++i) {
        const auto star = sdk::AdCreatives::StarPoints({50.0f + static_cast<float>(i) * 100, 54}, 46, 19);
        art->AddPolygon(star, engine::Paint::Solid(engine::Color::FromHex("4A5694")));
        const auto gold = LeftOf(star, cut);
        // Fewer than three points enclose no area, as for a star wholly right of the cut.
        if (gold.size() >= 3) art->AddPolygon(gold, engine::Paint::Solid(engine::Color::FromHex("F5B324")));
    }
    auto sprite = engine::Sprite::FromArt(art);
    cache.emplace(key, sprite);
    return sprite;
}

// Nothing is registered with the SDK for the stars, so this cannot fail.
bool Star_DisplayView::Register(sdk::NativeAd&) { return true; }

void Star_DisplayView::OnUpdate(const sdk::NativeAd& nativeAd) {
    fill = FillFor(nativeAd.starRating);
    engine::GameObject* go = img ? img.Get() : gameObject();
    if (auto* image = go->GetComponent<engine::Image>()) {
        image->SetFillAmount(fill);
        return;
    }
    SetPicture(go, StarsArt(fill), size);
}
