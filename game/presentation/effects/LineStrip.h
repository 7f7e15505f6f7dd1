#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

// A polyline of a given width in local space, coloured from its start to its end.
class LineStrip : public engine::Renderer {
  public:
    std::vector<engine::Vec3> points{{0, 0, 0}, {1, 0, 0}};
    engine::Color startColor = engine::Color::White(), endColor = engine::Color::White();
    float width = 0.12f;

    LineStrip() = default;
    LineStrip(const LineStrip&) = default;

    int positionCount() const { return static_cast<int>(points.size()); }
    engine::Vec3 GetPosition(int i) const { return points[static_cast<size_t>(i)]; }
    void SetPosition(int i, engine::Vec3 p) { points[static_cast<size_t>(i)] = p; }

    void Draw(const engine::RenderView& view) override;
};
