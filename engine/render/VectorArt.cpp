/*
 * Builds vector art either from JSON or through chained Add calls. Load reads a file, Parse turns
 * its text into JSON, and FromJson fills the header and then converts the shapes one by one. The
 * small readers above it check types and counts and throw on the first mistake; FromJson is where
 * those exceptions end, as a log line and a null result. The Add methods skip these checks and
 * append their shape as given.
 */
#include "engine/render/VectorArt.h"

#include <atomic>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"

namespace engine {

using nlohmann::json;

namespace {
// Atomic, so art can be created on several threads without two objects drawing the same id.
std::atomic<uint64_t> nextArtId{1};

// Thrown by the readers below and caught in FromJson, which adds the art's name to the message.
// Call those readers only from inside its try block.
struct ArtError {
    std::string what;
};

float Num(const json& j, const char* what) {
    if (!j.is_number()) throw ArtError{std::string("expected a number for ") + what};
    return j.get<float>();
}

// The count has to match exactly, which lets callers index the result without checking its size.
std::vector<float> Nums(const json& j, size_t count, const char* what) {
    if (!j.is_array() || j.size() != count)
        throw ArtError{std::string("expected ") + std::to_string(count) + " numbers for " + what};
    std::vector<float> out;
    for (const auto& v : j) out.push_back(Num(v, what));
    return out;
}

Color ColorOf(const json& j) {
    if (!j.is_string()) throw ArtError{"expected a colour string"};
    std::string s = j.get<std::string>();
    // "#FF8800" has 7 characters and counts as 6 digits; "FF8800CC" counts as 8. Only the length
    // is tested here.
    size_t digits = s.size() - (!s.empty() && s[0] == '#' ? 1 : 0);
    if (digits != 6 && digits != 8) throw ArtError{"bad colour \"" + s + "\""};
    return Color::FromHex(s);
}

// Stops keep the order they have in the JSON. An absent list arrives as null and fails the array
// test.
std::vector<GradientStop> Stops(const json& j) {
    if (!j.is_array() || j.size() < 2) throw ArtError{"a gradient needs two stops or more"};
    std::vector<GradientStop> stops;
    for (const auto& s : j) {
        if (!s.is_array() || s.size() != 2) throw ArtError{"a stop is [offset, colour]"};
        // An offset outside the range is pulled in, not refused: 1.2 becomes 1.
        stops.push_back({Mathf::Clamp01(Num(s[0], "stop offset")), ColorOf(s[1])});
    }
    return stops;
}

Paint PaintOf(const json& j) {
    // A missing or null paint is no error and gives a default Paint.
    if (j.is_null()) return {};
    if (j.is_string()) return Paint::Solid(ColorOf(j));
    if (!j.is_object()) throw ArtError{"a paint is a colour or a gradient object"};
    // The key is tested first because operator[] on a const json object requires the key to exist.
    // If both gradient keys are present, "linear" wins.
    if (j.contains("linear")) {
        auto v = Nums(j["linear"], 4, "linear");
        return Paint::Linear({v[0], v[1]}, {v[2], v[3]}, Stops(j.value("stops", json())));
    }
    if (j.contains("radial")) {
        auto v = Nums(j["radial"], 3, "radial");
        return Paint::Radial({v[0], v[1]}, v[2], Stops(j.value("stops", json())));
    }
    throw ArtError{"a gradient needs \"linear\" or \"radial\""};
}

// Looks the letter up in a table that also gives the argument count, so a new command needs a row
// there. The letters are case-sensitive.
PathCommand CommandOf(const json& j) {
    if (!j.is_array() || j.empty() || !j[0].is_string()) throw ArtError{"a path command is [\"M\", ...]"};
    std::string op = j[0].get<std::string>();
    struct Spec {
        const char* name;
        PathCommand::Op op;
        size_t args;
    };
    static const Spec specs[] = {{"M", PathCommand::Op::MOVE, 2},  {"L", PathCommand::Op::LINE, 2},
                                 {"C", PathCommand::Op::CUBIC, 6}, {"Q", PathCommand::Op::QUAD, 4},
                                 {"A", PathCommand::Op::ARC, 5},   {"Z", PathCommand::Op::CLOSE, 0}};
    for (const Spec& s : specs) {
        if (op != s.name) continue;
        // The letter itself takes one place: "C" with its 6 numbers is a list of 7.
        if (j.size() != s.args + 1) throw ArtError{"path command " + op + " takes " + std::to_string(s.args)};
        PathCommand c;
        c.op = s.op;
        // The largest count in the table has to fit into PathCommand::v. Arguments start at j[1],
        // hence the shift by one.
        for (size_t i = 0; i < s.args; ++i) c.v[i] = Num(j[i + 1], "path");
        return c;
    }
    throw ArtError{"unknown path command \"" + op + "\""};
}

Rect RectOf(const json& j, const char* what) {
    auto v = Nums(j, 4, what);
    return {v[0], v[1], v[2], v[3]};
}

// The first key found, in the order rect, ellipse, circle, polygon, path, decides the kind, and
// other shape keys are ignored. Paint, width, opacity and joins are then read the same way for
// every kind.
VectorShape ShapeOf(const json& j) {
    if (!j.is_object()) throw ArtError{"a shape is an object"};
    VectorShape s;
    if (j.contains("rect")) {
        s.kind = VectorShape::Kind::RECT;
        s.rect = RectOf(j["rect"], "rect");
        s.radius = j.contains("radius") ? Num(j["radius"], "radius") : 0.0f;
    } else if (j.contains("ellipse")) {
        s.kind = VectorShape::Kind::ELLIPSE;
        s.rect = RectOf(j["ellipse"], "ellipse");
    } else if (j.contains("circle")) {
        auto v = Nums(j["circle"], 3, "circle");
        s.kind = VectorShape::Kind::ELLIPSE;
        // Centre and radius become a bounding box: [50, 40, 10] gives {40, 30, 20, 20}, so circles
        // need no kind of their own.
        s.rect = {v[0] - v[2], v[1] - v[2], 2 * v[2], 2 * v[2]};
    } else if (j.contains("polygon")) {
        s.kind = VectorShape::Kind::POLYGON;
        const json& pts = j["polygon"];
        // Two points are enough because an open polygon can be a single line.
        if (!pts.is_array() || pts.size() < 2) throw ArtError{"a polygon needs two points or more"};
        for (const auto& p : pts) {
            auto v = Nums(p, 2, "point");
            s.points.push_back({v[0], v[1]});
        }
        s.closed = j.value("closed", true);
    } else if (j.contains("path")) {
        s.kind = VectorShape::Kind::PATH;
        if (!j["path"].is_array()) throw ArtError{"a path is a list of commands"};
        for (const auto& c : j["path"]) s.path.push_back(CommandOf(c));
    } else {
        throw ArtError{"unknown shape (rect, ellipse, circle, polygon or path)"};
    }
    s.fill = PaintOf(j.value("fill", json()));
    s.stroke = PaintOf(j.value("stroke", json()));
    // Needs the stroke read just above: without a width, a visible stroke gets 1 and an invisible
    // one 0.
    s.strokeWidth = j.contains("width") ? Num(j["width"], "width") : (s.stroke.visible() ? 1.0f : 0.0f);
    s.opacity = j.contains("opacity") ? Mathf::Clamp01(Num(j["opacity"], "opacity")) : 1.0f;
    // Any string other than "round" turns round joins off.
    s.roundJoins = j.value("join", std::string("round")) == "round";
    return s;
}

// Size is required; the other header fields keep the defaults of VectorArt when absent.
void Header(VectorArt& art, const json& j) {
    auto size = Nums(j.value("size", json()), 2, "size");
    if (size[0] <= 0 || size[1] <= 0 || size[0] > 8192 || size[1] > 8192) throw ArtError{"size out of range"};
    art.size = {size[0], size[1]};
    if (j.contains("pixelsPerUnit")) art.pixelsPerUnit = Num(j["pixelsPerUnit"], "pixelsPerUnit");
    // Tested outside the branch above, so the default is covered too. Sizes are divided by this
    // value when a sprite is drawn.
    if (art.pixelsPerUnit <= 0) throw ArtError{"pixelsPerUnit must be positive"};
    if (j.contains("pivot")) {
        auto p = Nums(j["pivot"], 2, "pivot");
        art.pivot = {p[0], p[1]};
    }
    if (j.contains("border")) {
        auto b = Nums(j["border"], 4, "border");
        // Negative borders become 0 instead of failing the art.
        for (size_t i = 0; i < 4; ++i) art.border[i] = std::max(0.0f, b[i]);
    }
}
}  // namespace

VectorArt::UniqueId::UniqueId() : value(nextArtId++) {}
// Assignment draws a new id instead of copying the other one, so art that has been overwritten is
// not taken for its old content or for its source.
VectorArt::UniqueId& VectorArt::UniqueId::operator=(const UniqueId&) {
    value = nextArtId++;
    return *this;
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.type = Type::LINEAR;
    p.p0 = from;
    p.p1 = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::Radial(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    Paint p;
    p.type = Type::RADIAL;
    // Both points are the centre and only the outer radius is set, so the gradient is concentric.
    p.p0 = p.p1 = centre;
    p.r1 = radius;
    p.stops = std::move(stops);
    return p;
}

namespace {
// Shared last step of the Add methods. Everything is taken by value and moved, so point, path and
// stop lists are not copied on the way.
VectorShape Styled(VectorShape s, Paint fill, Paint stroke, float strokeWidth) {
    s.fill = std::move(fill);
    s.stroke = std::move(stroke);
    s.strokeWidth = strokeWidth;
    return s;
}
}  // namespace

// The kind is not set here, so this relies on RECT being the default of VectorShape.
VectorArt& VectorArt::AddRoundedRect(Rect r, float radius, Paint fill, Paint stroke, float strokeWidth) {
    VectorShape s;
    s.rect = r;
    s.radius = radius;
    shapes.push_back(Styled(std::move(s), std::move(fill), std::move(stroke), strokeWidth));
    return *this;
}

VectorArt& VectorArt::AddEllipse(Rect bounds, Paint fill, Paint stroke, float strokeWidth) {
    VectorShape s;
    s.kind = VectorShape::Kind::ELLIPSE;
    s.rect = bounds;
    shapes.push_back(Styled(std::move(s), std::move(fill), std::move(stroke), strokeWidth));
    return *this;
}

VectorArt& VectorArt::AddPolygon(std::vector<Vec2> points, Paint fill, Paint stroke, float strokeWidth) {
    VectorShape s;
    s.kind = VectorShape::Kind::POLYGON;
    s.points = std::move(points);
    shapes.push_back(Styled(std::move(s), std::move(fill), std::move(stroke), strokeWidth));
    return *this;
}

VectorArt& VectorArt::AddPath(std::vector<PathCommand> path, Paint fill, Paint stroke, float strokeWidth) {
    VectorShape s;
    s.kind = VectorShape::Kind::PATH;
    s.path = std::move(path);
    shapes.push_back(Styled(std::move(s), std::move(fill), std::move(stroke), strokeWidth));
    return *this;
}

// One bad shape rejects the whole art: the half-filled object is dropped and the caller gets null.
std::shared_ptr<VectorArt> VectorArt::FromJson(const json& j, const std::string& name) {
    try {
        if (!j.is_object()) throw ArtError{"the art is not an object"};
        auto art = std::make_shared<VectorArt>();
        art->name = name;
        Header(*art, j);
        // value() returns a temporary, which the const reference keeps alive through the loop. A
        // missing list becomes null and is refused, while an empty list is accepted.
        const json& shapes = j.value("shapes", json());
        if (!shapes.is_array()) throw ArtError{"\"shapes\" must be a list"};
        for (const auto& s : shapes) art->shapes.push_back(ShapeOf(s));
        return art;
    } catch (const ArtError& e) {
        Debug::LogError("[Art] " + name + ": " + e.what);
    } catch (const json::exception& e) {
        // Reached when the library itself throws, for example when "closed" holds a string instead
        // of a boolean.
        Debug::LogError("[Art] " + name + ": " + e.what());
    }
    return nullptr;
}

std::shared_ptr<VectorArt> VectorArt::Parse(const std::string& text, const std::string& name) {
    std::string error;
    json j = JsonText::Parse(text, &error);
    // A syntax error shows up as a discarded value instead of an exception, so it has to be tested
    // before FromJson.
    if (j.is_discarded()) {
        Debug::LogError("[Art] " + name + ": malformed JSON (" + error + ")");
        return nullptr;
    }
    return FromJson(j, name);
}

std::shared_ptr<VectorArt> VectorArt::Load(const std::filesystem::path& path) {
    auto text = FileUtil::ReadAll(path);
    if (!text) {
        Debug::LogError("[Art] cannot read " + path.string());
        return nullptr;
    }
    // The file name without its extension names the art in log lines: "art/hero.json" gives
    // "hero".
    return Parse(*text, path.stem().string());
}

}  // namespace engine
