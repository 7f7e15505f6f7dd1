/*
 * Draws a polyline as one tinted quad per pair of neighbouring points, all cut from a shared
 * rounded white bar that is built on first use.
 */
#include "game/presentation/effects/LineStrip.h"

#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"

namespace {
const std::shared_ptr<engine::Sprite>& WhiteBar() {
    static std::shared_ptr<engine::Sprite> s = [] {
        auto art = std::make_shared<engine::VectorArt>();
        art->size = {32, 8};
        art->AddRoundedRect({0, 0, 32, 8}, 4, engine::Paint::Solid(engine::Color::White()));
        art->name = "line_strip";
        return engine::Sprite::FromArt(art);
    }();
    return s;
}
}  // namespace

void LineStrip::Draw(const engine::RenderView& view) {
    if (points.size() < 2 || (startColor.a <= 0 && endColor.a <= 0)) return;
    const auto& bar = WhiteBar();
    engine::Affine2D m = view.worldToPixel * transform()->localToWorld();
    float segments = static_cast<float>(points.size() - 1);
    for (size_t p = 0; p + 1 < points.size(); ++p) {
        engine::Vec2 s = points[p].xy(), e = points[p + 1].xy(), d = e - s;
        float len = d.Length();
        // Repeated points have no direction, and the division by len below would fail.
        if (len <= 0) continue;
        // The normal is scaled to half the width, so the corners at s + n and s - n lie a full
        // width apart.
        engine::Vec2 n = engine::Vec2(-d.y, d.x) * (width * 0.5f / len);
        engine::Vec2 c[4] = {m.Apply(s + n), m.Apply(e + n), m.Apply(e - n), m.Apply(s - n)};
        SDL_Texture* tex = nullptr;
        engine::Rect uv;
        float sx = engine::Vec2::Distance(c[0], c[1]) / bar->size().x,
              sy = engine::Vec2::Distance(c[1], c[2]) / bar->size().y;
        if (!bar->Resolve(sx, sy, tex, uv)) continue;
        // The colour is taken at the segment's middle: three points make two segments, with t =
        // 0.25 and 0.75.
        float t = (static_cast<float>(p) + 0.5f) / segments;
        engine::Graphics::batch().DrawQuad(tex, c, uv, engine::Color::Lerp(startColor, endColor, t));
    }
}
