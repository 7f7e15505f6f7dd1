/*
 * Draws the menus' large pictures in code, as vector shapes handed to ArtBuild::Make. Every getter
 * keeps its result in a function-local static, so a picture is made on the first call and later
 * calls share the same sprite. Shapes are painted in the order they are added, later ones over
 * earlier ones, and y grows downwards from the top edge. Island and Tower are the shared pieces:
 * Continents puts both in each land, and CastleView uses Tower for its three towers.
 */
#include "game/scenes/SceneArt.h"

#include <cmath>
#include <functional>

#include "engine/render/VectorArt.h"
#include "game/ui/ArtBuild.h"
#include "game/ui/UIPalette.h"

using engine::Color;
using engine::Paint;
using engine::PathCommand;
using engine::Vec2;
using engine::VectorArt;

namespace {
using ArtBuild::Make;
using ArtBuild::Stops;

// A blob of land: an irregular closed curve around a centre.
void Island(VectorArt& a, Vec2 c, float rx, float ry, Color top, Color bottom, int seed) {
    std::vector<PathCommand> path;
    const int n = 10;
    auto point = [&](int i) {
        i %= n;  // the last curve ends where the first began, so the shore closes without a step
        float ang = static_cast<float>(i) / n * 2 * engine::Mathf::PI;
        // The sine lets the radius wander between 0.64 and 1.0 of rx and ry, and the seed changes
        // its rhythm, so lands differ in outline but look the same on each run. Point 0 has sin(0)
        // and sits at 0.82 for any seed.
        float wob = 0.82f + 0.18f * std::sin(static_cast<float>(i * (seed + 3)) * 1.7f);
        return Vec2{c.x + rx * wob * std::cos(ang), c.y + ry * wob * std::sin(ang)};
    };
    Vec2 p0 = point(0);
    path.push_back({PathCommand::Op::MOVE, {p0.x, p0.y}});
    for (int i = 0; i < n; ++i) {
        Vec2 a1 = point(i), b1 = point(i + 1);
        Vec2 mid{(a1.x + b1.x) * 0.5f, (a1.y + b1.y) * 0.5f};
        // The control point is the middle of the chord pushed out by 15 %, which bulges the shore
        // between two points. With rx = 84 it stays within 84 * cos(18 degrees) * 1.15, about 92,
        // of the centre, so the land fits the 200 wide picture that Continents gives it.
        Vec2 out{c.x + (mid.x - c.x) * 1.15f, c.y + (mid.y - c.y) * 1.15f};
        path.push_back({PathCommand::Op::QUAD, {out.x, out.y, b1.x, b1.y}});
    }
    path.push_back({PathCommand::Op::CLOSE, {}});
    // The full outline goes down first as the beach with its pale rim; the land is the same path
    // drawn smaller on top, so a strip of beach shows all round.
    a.AddPath(path, Paint::Solid(Color::FromHex("F3E2B0")), Paint::Solid(Color::FromHex("FFFFFF99")), 10);
    // Shrinks the path in place towards the centre, so it has to follow the first AddPath. With
    // c.x = 100 an x of 184 becomes 100 + 84 * 0.86 = 172.24. Two pairs are scaled because a QUAD
    // has a control point and an end point.
    for (auto& cmd : path)
        if (cmd.op != PathCommand::Op::CLOSE)
            for (int k = 0; k < 4; k += 2) {
                cmd.v[k] = c.x + (cmd.v[k] - c.x) * 0.86f;
                cmd.v[k + 1] = c.y + (cmd.v[k + 1] - c.y) * 0.86f;
            }
    a.AddPath(path, Paint::Linear({0, c.y - ry}, {0, c.y + ry}, Stops(top, bottom)));
}

// x is the left side and base the ground line, with the walls rising h above it. For w = 70 the
// roof sticks out 12.6 on either side and peaks 77 above the walls, so a tower needs that much
// room around it.
void Tower(VectorArt& a, float x, float base, float w, float h, Color stone, Color roof) {
    a.AddRoundedRect({x, base - h, w, h}, 4, Paint::Solid(stone));
    a.AddPolygon({{x - w * 0.18f, base - h}, {x + w * 0.5f, base - h - w * 1.1f}, {x + w * 1.18f, base - h}},
                 Paint::Solid(roof));
    a.AddRoundedRect({x + w * 0.35f, base - h * 0.7f, w * 0.3f, h * 0.22f}, w * 0.15f,
                     Paint::Solid(Color::FromHex("FFD97A")));
}
}  // namespace

std::shared_ptr<engine::Sprite> SceneArt::Sky() {
    static auto s = Make(270, 480, [](VectorArt& a) {
        a.AddRoundedRect({0, 0, 270, 480}, 0,
                         Paint::Linear({0, 0}, {0, 480},
                                       {{0, Color::FromHex("0E1433")},
                                        {0.55f, Color::FromHex("2C2F73")},
                                        {1, Color::FromHex("6A3F8F")}}));
        // A fixed scatter instead of random numbers: fmod wraps the steps, so star 5 lands at x =
        // 336.5 - 270 = 66.5 and y = 209.5. Wrapping y at 300 keeps the stars out of the lower
        // part of the 480 high sky.
        for (int i = 0; i < 40; ++i) {
            float x = std::fmod(static_cast<float>(i) * 67.3f, 270.0f),
                  y = std::fmod(static_cast<float>(i) * 41.9f, 300.0f);
            float r = 0.8f + static_cast<float>(i % 3) * 0.6f;
            a.AddEllipse({x, y, r * 2, r * 2},
                         Paint::Solid(Color(1, 1, 1, 0.5f + 0.15f * static_cast<float>(i % 3))));
        }
        // High in the corner, clear of the titles under it.
        a.AddEllipse({200, 14, 42, 42},
                     Paint::Radial({221, 35}, 28, Stops(Color::FromHex("FFF8DC"), Color::FromHex("FFE29A"))));
    });
    return s;
}

std::shared_ptr<engine::Sprite> SceneArt::Sea() {
    static auto s = Make(270, 480, [](VectorArt& a) {
        a.AddRoundedRect(
            {0, 0, 270, 480}, 0,
            Paint::Linear({0, 0}, {0, 480}, Stops(Color::FromHex("1E5C9E"), Color::FromHex("123A6E"))));
        for (int i = 0; i < 26; ++i) {
            float x = std::fmod(static_cast<float>(i) * 53.7f, 250.0f),
                  y = std::fmod(static_cast<float>(i) * 97.1f, 470.0f);
            a.AddPath({{PathCommand::Op::MOVE, {x, y}},
                       {PathCommand::Op::QUAD, {x + 6, y - 4, x + 12, y}},
                       {PathCommand::Op::QUAD, {x + 18, y + 4, x + 24, y}}},
                      {}, Paint::Solid(Color(1, 1, 1, 0.22f)), 1.5f);
        }
    });
    return s;
}

std::shared_ptr<engine::Sprite> SceneArt::CastleView() {
    static auto s = Make(540, 540, [](VectorArt& a) {
        // Hills whole inside the picture: cut by its edges they would end in straight lines.
        a.AddEllipse(
            {0, 372, 540, 164},
            Paint::Linear({0, 372}, {0, 536}, Stops(Color::FromHex("3B2F6B"), Color::FromHex("1B1740"))));
        a.AddEllipse(
            {36, 404, 468, 132},
            Paint::Linear({0, 404}, {0, 536}, Stops(Color::FromHex("2F6B4F"), Color::FromHex("173828"))));
        Color stone = Color::FromHex("8D93C9"), dark = Color::FromHex("5C6199"),
              roof = Color::FromHex("D9485F");
        // The wall goes in before the towers, which then cover its ends: the left tower spans 70
        // to 140 over a wall that starts at 120.
        a.AddRoundedRect({120, 230, 300, 200}, 6, Paint::Linear({0, 230}, {0, 430}, Stops(stone, dark)));
        // The battlements reach 6 into the wall (212 + 24 = 236, wall top 230), so no gap opens
        // under their rounded corners.
        for (int i = 0; i < 7; ++i)
            a.AddRoundedRect({120 + 44.0f * static_cast<float>(i), 212, 26, 24}, 3, Paint::Solid(stone));
        Tower(a, 70, 440, 70, 260, dark, roof);
        Tower(a, 400, 440, 70, 260, dark, roof);
        Tower(a, 232, 300, 76, 190, stone, Color::FromHex("F0A53C"));
        a.AddRoundedRect({236, 330, 68, 100}, 34, Paint::Solid(Color::FromHex("2A1E3F")));
        a.AddPolygon({{270, 60}, {300, 72}, {270, 84}}, Paint::Solid(UIPalette::Gold()));
        a.AddRoundedRect({267, 60, 4, 60}, 2, Paint::Solid(Color::FromHex("E6E6F0")));
    });
    return s;
}

std::shared_ptr<engine::Sprite> SceneArt::Rays() {
    static auto s = Make(300, 300, [](VectorArt& a) {
        for (int i = 0; i < 12; ++i) {
            // A ray every 30 degrees, 13 wide, leaves gaps of 17. The gradient fades to nothing at
            // 150, the length of a ray, so the rays have no hard outer edge.
            float a0 = static_cast<float>(i) * 30 * engine::Mathf::Deg2Rad,
                  a1 = a0 + 13 * engine::Mathf::Deg2Rad;
            a.AddPolygon(
                {{150, 150},
                 {150 + 150 * std::cos(a0), 150 + 150 * std::sin(a0)},
                 {150 + 150 * std::cos(a1), 150 + 150 * std::sin(a1)}},
                Paint::Radial({150, 150}, 150, Stops(Color(1, 0.9f, 0.5f, 0.55f), Color(1, 0.9f, 0.5f, 0))));
        }
    });
    return s;
}

std::shared_ptr<engine::Sprite> SceneArt::SelectionRing() {
    static auto s = Make(240, 220, [](VectorArt& a) {
        a.AddRoundedRect({6, 6, 228, 208}, 60, Paint::Solid(Color(1, 0.85f, 0.3f, 0.18f)),
                         Paint::Solid(UIPalette::Gold()), 8);
    });
    return s;
}

std::shared_ptr<engine::Sprite> SceneArt::BrokenSword() {
    static auto s = Make(160, 160, [](VectorArt& a) {
        a.AddEllipse({10, 110, 140, 40}, Paint::Solid(Color(0, 0, 0, 0.3f)));
        a.AddPolygon({{40, 20}, {56, 14}, {92, 86}, {78, 94}}, Paint::Solid(Color::FromHex("C9CEEA")),
                     Paint::Solid(Color::FromHex("7D86B8")), 3);
        a.AddPolygon({{96, 96}, {110, 90}, {128, 126}, {114, 132}}, Paint::Solid(Color::FromHex("C9CEEA")),
                     Paint::Solid(Color::FromHex("7D86B8")), 3);
        a.AddPolygon({{66, 100}, {104, 80}, {110, 90}, {72, 110}}, Paint::Solid(UIPalette::Gold()));
        a.AddRoundedRect({30, 118, 40, 16}, 8, Paint::Solid(UIPalette::Coral()));
    });
    return s;
}

std::shared_ptr<engine::Sprite> SceneArt::BarTrack() {
    static auto s = Make(120, 60, [](VectorArt& a) {
        // The borders match the corner radius, which keeps the round ends in the part of the
        // picture that is not stretched when a bar is drawn wider.
        for (float& b : a.border) b = 28;
        a.AddRoundedRect({0, 0, 120, 60}, 28, Paint::Solid(Color::FromHex("0B0F24")),
                         Paint::Solid(UIPalette::Edge()), 4);
    });
    return s;
}

std::shared_ptr<engine::Sprite> SceneArt::BarFill() {
    static auto s = Make(120, 44, [](VectorArt& a) {
        for (float& b : a.border) b = 22;  // a pill at any fill
        a.AddRoundedRect(
            {0, 0, 120, 44}, 20,
            Paint::Linear({0, 0}, {0, 44}, Stops(Color::FromHex("FFE27A"), UIPalette::GoldDark())));
        a.AddRoundedRect({8, 5, 104, 12}, 6, Paint::Solid(Color(1, 1, 1, 0.35f)));
    });
    return s;
}

const std::vector<SceneArt::Land>& SceneArt::Continents() {
    static const std::vector<Land> lands = [] {
        struct Def {
            const char* name;
            Vec2 pos;
            Color top, bottom;
        };
        // The order matters: ScreenTemplates::ContinentsFrame uses a land's place here as its tab
        // index, and the seed counts along with it, so moving a row also changes the shape of its
        // island. Positions are offsets from the top centre of the map, hence the negative y.
        const Def defs[] = {
            {"EMERALD ISLES", {-250, -210}, Color::FromHex("6EE08A"), Color::FromHex("2E8A4E")},
            {"SUNSTONE SANDS", {250, -400}, Color::FromHex("FFD37A"), Color::FromHex("D08A2E")},
            {"FROST PEAKS", {-250, -620}, Color::FromHex("E6F4FF"), Color::FromHex("8FB8E0")},
            {"EMBER COAST", {250, -810}, Color::FromHex("FF9A6E"), Color::FromHex("B8452E")},
            {"SKY CITADEL", {-160, -1030}, Color::FromHex("D9B8FF"), Color::FromHex("7A4FC2")},
        };
        std::vector<Land> out;
        int seed = 0;
        for (const Def& d : defs) {
            Color top = d.top, bottom = d.bottom;
            int s = seed++;
            out.push_back({d.name, d.pos, Make(200, 170, [top, bottom, s](VectorArt& a) {
                               Island(a, {100, 85}, 84, 66, top, bottom, s);
                               Tower(a, 84, 104, 32, 46, Color::FromHex("8D93C9"), Color::FromHex("D9485F"));
                           })});
        }
        return out;
    }();
    return lands;
}
