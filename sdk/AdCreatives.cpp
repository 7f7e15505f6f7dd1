/*
 * Supplies sample ad campaigns and draws their pictures from vector shapes. All() owns the table,
 * Draw() picks an entry, and Icon() and Image() combine the entry's two colours with its emblem.
 * Both go through Cached(), which builds a picture on the first request and returns the same
 * shared sprite afterwards. The cache keys rest on the headline, so two campaigns must not share
 * one.
 */
#include "sdk/AdCreatives.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/render/VectorArt.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {
using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Vec2;
using engine::VectorArt;

// The emblem in a box of 160 units centred at c (y down).
void Emblem(VectorArt& art, int kind, Vec2 c, Color ink) {
    const Paint p = Paint::Solid(ink);
    switch (kind) {
        case 0:  // tower
            // The body spans y -40 to +70 around the centre; the three battlements start at -66
            // and are 30 high, so they overlap it by 4 units and leave no gap.
            art.AddRoundedRect({c.x - 38, c.y - 40, 76, 110}, 6, p);
            for (int i = 0; i < 3; ++i)
                art.AddRoundedRect({c.x - 44 + static_cast<float>(i) * 34, c.y - 66, 20, 30}, 0, p);
            art.AddRoundedRect({c.x - 14, c.y + 28, 28, 42}, 14, Paint::Solid(ink.WithAlpha(0.35f)));
            break;
        case 1:  // flower
            for (int i = 0; i < 6; ++i) {
                // The step is a sixth of a full turn (60 degrees), which spaces six petals evenly.
                const float a = static_cast<float>(i) * 1.0471976f;
                // Rectangles are given by their top-left corner, hence the -26, half of the
                // 52-unit petal. For i = 0 the petal covers x from c.x + 12 to c.x + 64.
                art.AddEllipse({c.x + 38 * std::cos(a) - 26, c.y + 38 * std::sin(a) - 26, 52, 52}, p);
            }
            // Drawn after the petals so that it covers their inner edges.
            art.AddEllipse({c.x - 24, c.y - 24, 48, 48}, Paint::Solid(Color::FromHex("FFD34D")));
            break;
        case 2:  // rocket
            art.AddPolygon({{c.x, c.y - 72},
                            {c.x + 30, c.y - 20},
                            {c.x + 30, c.y + 40},
                            {c.x - 30, c.y + 40},
                            {c.x - 30, c.y - 20}},
                           p);
            art.AddPolygon({{c.x - 30, c.y + 4}, {c.x - 58, c.y + 52}, {c.x - 30, c.y + 40}}, p);
            art.AddPolygon({{c.x + 30, c.y + 4}, {c.x + 58, c.y + 52}, {c.x + 30, c.y + 40}}, p);
            art.AddEllipse({c.x - 14, c.y - 22, 28, 28}, Paint::Solid(ink.WithAlpha(0.35f)));
            art.AddPolygon({{c.x - 18, c.y + 44}, {c.x, c.y + 80}, {c.x + 18, c.y + 44}},
                           Paint::Solid(Color::FromHex("FF9F3B")));
            break;
        case 3:  // fish
            art.AddEllipse({c.x - 62, c.y - 36, 100, 72}, p);
            // The tail's tip starts at x +30, inside the body that ends at +38, so the two shapes
            // join.
            art.AddPolygon({{c.x + 30, c.y}, {c.x + 70, c.y - 36}, {c.x + 70, c.y + 36}}, p);
            art.AddEllipse({c.x - 40, c.y - 12, 16, 16}, Paint::Solid(ink.WithAlpha(0.35f)));
            break;
        case 4:  // gem
            art.AddPolygon({{c.x - 60, c.y - 20},
                            {c.x - 30, c.y - 56},
                            {c.x + 30, c.y - 56},
                            {c.x + 60, c.y - 20},
                            {c.x, c.y + 64}},
                           p);
            art.AddPolygon({{c.x - 60, c.y - 20}, {c.x + 60, c.y - 20}, {c.x, c.y + 64}},
                           Paint::Solid(ink.WithAlpha(0.7f)));
            break;
        default:  // car
            art.AddRoundedRect({c.x - 70, c.y - 10, 140, 46}, 16, p);
            art.AddRoundedRect({c.x - 40, c.y - 46, 80, 44}, 18, p);
            // The wheels reach y +56 while the body ends at +36, so 20 units show below it.
            art.AddEllipse({c.x - 52, c.y + 20, 36, 36}, Paint::Solid(Color::FromHex("22252E")));
            art.AddEllipse({c.x + 16, c.y + 20, 36, 36}, Paint::Solid(Color::FromHex("22252E")));
            break;
    }
}

Paint Gradient(Vec2 from, Vec2 to, Color a, Color b) { return Paint::Linear(from, to, {{0, a}, {1, b}}); }

template <class Build>
std::shared_ptr<engine::Sprite> Cached(const std::string& key, Build build) {
    // A static in a function template exists once per instantiation, and each lambda has its own
    // type, so icons and images are kept in separate maps. Entries are not removed, so the sprites
    // live until the program ends.
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto art = std::make_shared<VectorArt>();
    // Runs before Cached() returns, which is why the callers' lambdas may capture the campaign by
    // reference. The key must name whatever else the lambda reads, since a hit skips this call.
    build(*art);
    auto sprite = engine::Sprite::FromArt(art);
    cache.emplace(key, sprite);
    return sprite;
}
}  // namespace

const std::vector<AdCreative>& AdCreatives::All() {
    // Values follow the declaration order of AdCreative's fields; the last number selects the case
    // in Emblem(). The table is built on the first call and stays put, so references into it
    // remain valid.
    static const std::vector<AdCreative> all{
        {"Tower Tactics", "Stack, defend and climb: build a tower that touches the clouds.", "Install",
         "Cloud Games", "Free", "Google Play", 4.5, Color::FromHex("4C6FFF"), Color::FromHex("9CC4FF"), 0},
        {"Puzzle Garden", "Grow a flower with every board you solve. 500 relaxing levels.", "Play now",
         "Green Studio", "Free", "Google Play", 4.7, Color::FromHex("2FA36B"), Color::FromHex("B9F0C8"), 1},
        {"Star Courier", "Deliver parcels across the galaxy and upgrade your ship.", "Download", "Orbit Labs",
         "Free", "App Store", 4.2, Color::FromHex("6B3FD9"), Color::FromHex("F2A6FF"), 2},
        {"Reef Friends", "Feed, breed and collect 120 colourful fish in your own reef.", "Install",
         "Blue Lagoon", "Free", "Google Play", 4.8, Color::FromHex("1593C4"), Color::FromHex("8FF0E8"), 3},
        {"Gem Cascade", "Match three, trigger cascades and beat your friends' scores.", "Play free",
         "Shiny Bits", "Free", "Google Play", 3.9, Color::FromHex("D2335C"), Color::FromHex("FFC2D1"), 4},
        {"Drift Kings", "Tune your car and drift through 40 city tracks.", "Get", "Asphalt Works", "$1.99",
         "App Store", 4.4, Color::FromHex("E27A1F"), Color::FromHex("FFE0A8"), 5}};
    return all;
}

const AdCreative& AdCreatives::Draw() { return All()[static_cast<size_t>(Sdk::Index(All().size()))]; }

std::shared_ptr<engine::Sprite> AdCreatives::Icon(const AdCreative& c) {
    return Cached("icon:" + c.headline, [&c](VectorArt& art) {
        art.size = {256, 256};
        art.AddRoundedRect({4, 4, 248, 248}, 56, Gradient({0, 0}, {0, 256}, c.secondary, c.primary));
        // Centred at y 136, 8 units below the middle of the 256-unit square.
        Emblem(art, c.emblem, {128, 136}, Color::White());
    });
}

std::shared_ptr<engine::Sprite> AdCreatives::Image(const AdCreative& c, int index) {
    // The index is part of the key because it changes the picture; without it, a carousel would
    // repeat the first image built.
    return Cached("image:" + c.headline + ":" + std::to_string(index), [&c, index](VectorArt& art) {
        const float w = 382, h = 200;
        art.size = {w, h};
        art.AddRoundedRect({0, 0, w, h}, 0, Gradient({0, 0}, {0, h}, c.secondary, c.primary));
        // Rolling hills and a sun, moved per image so a carousel shows different pictures.
        const float shift = static_cast<float>(index) * 70;
        // The sun moves left as the index grows, the first hill moves right and the second moves
        // left at half speed. For index 2 the shift is 140, which puts their left edges at 110, 60
        // and 90.
        art.AddEllipse({250 - shift, 26, 70, 70}, Paint::Solid(Color(1, 1, 1, 0.55f)));
        art.AddEllipse({-80 + shift, 130, 300, 160}, Paint::Solid(c.primary.WithAlpha(0.75f)));
        art.AddEllipse({160 - shift * 0.5f, 146, 320, 150}, Paint::Solid(c.primary));
        // Three small stars 60 units apart, the middle one 24 lower. For index 1 their centres are
        // at x 61, 121 and 181.
        for (int i = 0; i < 3; ++i)
            art.AddPolygon(AdCreatives::StarPoints({40 + static_cast<float>(i) * 60 + shift * 0.3f,
                                                    40 + static_cast<float>(i % 2) * 24},
                                                   10, 4),
                           Paint::Solid(Color(1, 1, 1, 0.8f)));
        // Drawn last so that the hills do not cover it. Its 160-unit box, centred at y 104, runs
        // from 24 to 184 and fits the 200-unit height.
        Emblem(art, c.emblem, {w * 0.5f, h * 0.52f}, Color::White());
    });
}

std::vector<Vec2> AdCreatives::StarPoints(Vec2 c, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which is up because y grows downwards, and advances 36 degrees
        // per point.
        const float a = -1.5707963f + static_cast<float>(i) * 0.62831853f;
        // Even points lie on the outer radius and odd ones on the inner. With centre (40, 40) and
        // radii 10 and 4, the first point is (40, 30) and the second about (42.4, 36.8).
        const float r = i % 2 ? inner : outer;
        points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return points;
}

}  // namespace sdk
