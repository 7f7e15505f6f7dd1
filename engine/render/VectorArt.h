#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GradientStop {
    float offset = 0;
    Color color;
};

// How a shape is filled or stroked. Gradient points are in art units.
struct Paint {
    enum class Type { NONE, SOLID, LINEAR, RADIAL };
    Type type = Type::NONE;
    Color color;
    Vec2 p0, p1;           // linear: from p0 to p1; radial: centre p0, focus p1
    float r0 = 0, r1 = 0;  // radial radii
    std::vector<GradientStop> stops;

    static Paint Solid(Color c) { return {Type::SOLID, c, {}, {}, 0, 0, {}}; }
    static Paint Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    static Paint Radial(Vec2 centre, float radius, std::vector<GradientStop> stops);
    bool visible() const { return type != Type::NONE; }
};

struct PathCommand {
    enum class Op { MOVE, LINE, CUBIC, QUAD, ARC, CLOSE };
    Op op = Op::MOVE;
    float v[6] = {0, 0, 0, 0, 0, 0};  // arc: cx, cy, r, degrees from, degrees to
};

struct VectorShape {
    enum class Kind { RECT, ELLIPSE, POLYGON, PATH };
    Kind kind = Kind::RECT;
    Rect rect;                 // RECT and ELLIPSE bounds (y down)
    float radius = 0;          // RECT corner radius
    std::vector<Vec2> points;  // POLYGON
    bool closed = true;        // POLYGON: false draws a polyline
    std::vector<PathCommand> path;
    Paint fill;
    Paint stroke;
    float strokeWidth = 0;
    bool roundJoins = true;
    float opacity = 1;
};

// Vector art as data: shapes in art units (y down, origin top left) over a canvas of `size`.
// Rasterized by ArtRasterizer; drawn as a sprite of size / pixelsPerUnit world units.
// JSON form (assets/art/*.json):
//   {"size": [w, h], "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t],
//    "shapes": [{"rect": [x, y, w, h], "radius": r} | {"ellipse": [x, y, w, h]} | {"circle": [cx, cy, r]}
//               | {"polygon": [[x, y], ...], "closed": true}
//               | {"path": [["M", x, y], ["L", x, y], ["C", x1, y1, x2, y2, x, y], ["Q", x1, y1, x, y],
//                           ["A", cx, cy, r, degFrom, degTo], ["Z"]]},
//               each with "fill", "stroke" (paints), "width", "opacity", "join": "round" | "miter"]}
//   paint: "#RRGGBB[AA]" | {"linear": [x0, y0, x1, y1], "stops": [[0, colour], [1, colour]]}
//          | {"radial": [cx, cy, r], "stops": [...]}
class VectorArt {
  public:
    Vec2 size{100, 100};
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    // Nine-slice border in art units: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};
    std::vector<VectorShape> shapes;
    std::string name;

    uint64_t id() const { return uid.value; }

    VectorArt& AddRoundedRect(Rect r, float radius, Paint fill, Paint stroke = {}, float strokeWidth = 0);
    VectorArt& AddEllipse(Rect bounds, Paint fill, Paint stroke = {}, float strokeWidth = 0);
    VectorArt& AddPolygon(std::vector<Vec2> points, Paint fill, Paint stroke = {}, float strokeWidth = 0);
    VectorArt& AddPath(std::vector<PathCommand> path, Paint fill, Paint stroke = {}, float strokeWidth = 0);

    // JSON form (see assets/art). Bad input logs and yields nullptr.
    static std::shared_ptr<VectorArt> FromJson(const nlohmann::json& j, const std::string& name = "");
    static std::shared_ptr<VectorArt> Parse(const std::string& text, const std::string& name = "");
    static std::shared_ptr<VectorArt> Load(const std::filesystem::path& path);

  private:
    // A copy is different art as far as caches go.
    struct UniqueId {
        uint64_t value;
        UniqueId();
        UniqueId(const UniqueId&) : UniqueId() {}
        UniqueId& operator=(const UniqueId&);
    };
    UniqueId uid;
};

}  // namespace engine
