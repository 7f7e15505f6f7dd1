/*
 * Keeps a collider's world-space shape and answers point, overlap and ray queries against it. Each
 * query goes through worldShape, which calls the subclass's BuildShape only when the shape is
 * dirty or the transform's version has changed. Bounding rectangles rule out distant cases in
 * point and overlap tests, and then circle or polygon helpers decide; touching counts as contact
 * in both. Enabling a collider registers it with Physics2D, and disabling or destroying it
 * unregisters it.
 */
#include "engine/input/Collider2D.h"

#include <cmath>
#include <limits>

#include "engine/input/Physics2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

bool BoundsOverlap(const Rect& a, const Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

// Projects p onto the line and clamps to the ends. For p (5,4) and a segment from (0,0) to (2,0),
// t is 2.5, clamped to 1, so the distance is measured to (2,0) and is 5. A zero-length segment is
// treated as the point a.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = Dot(ab, ab);
    float t = len2 > 0 ? Mathf::Clamp01(Dot(p - a, ab) / len2) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

bool PointOnSegment(Vec2 p, Vec2 a, Vec2 b) { return DistanceToSegment(p, a, b) <= 1e-5f; }

// Even-odd rule; points on an edge count as inside.
bool PointInPolygon(Vec2 p, const std::vector<Vec2>& poly) {
    size_t n = poly.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = poly[i], b = poly[j];
        if (PointOnSegment(p, a, b)) return true;
        // Counts edges crossed by a horizontal line going right from p. Comparing with > on both
        // ends counts a vertex level with p once for a line passing through it, and it also rules
        // out a.y == b.y, so the division is never by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool SegmentsIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    float d1 = Cross(q2 - q1, p1 - q1), d2 = Cross(q2 - q1, p2 - q1);
    float d3 = Cross(p2 - p1, q1 - p1), d4 = Cross(p2 - p1, q2 - p1);
    // Strictly opposite signs mean a proper crossing. Touching ends and collinear overlaps give
    // zeros and are caught by the endpoint tests below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return PointOnSegment(p1, q1, q2) || PointOnSegment(p2, q1, q2) || PointOnSegment(q1, p1, p2) ||
           PointOnSegment(q2, p1, p2);
}

bool PolygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    if (a.size() < 3 || b.size() < 3) return false;
    for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
        for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
            if (SegmentsIntersect(a[j], a[i], b[l], b[k])) return true;
    // With no edges meeting, the polygons are either apart or one lies inside the other, so one
    // vertex of each is enough to tell.
    return PointInPolygon(a[0], b) || PointInPolygon(b[0], a);
}

bool CirclePolygonOverlap(Vec2 c, float r, const std::vector<Vec2>& poly) {
    if (poly.size() < 3) return false;
    // Covers a circle lying wholly inside the polygon, whose edges may all be farther away than r.
    if (PointInPolygon(c, poly)) return true;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if (DistanceToSegment(c, poly[j], poly[i]) <= r) return true;
    return false;
}

bool PointInShape(Vec2 p, const ColliderShape2D& s) {
    if (p.x < s.bounds.x || p.x > s.bounds.xMax() || p.y < s.bounds.y || p.y > s.bounds.yMax()) return false;
    if (s.isCircle) return Vec2::Distance(p, s.center) <= s.radius;
    return PointInPolygon(p, s.points);
}

// Nearest t >= 0 where origin + dir * t crosses segment ab.
bool RaySegment(Vec2 origin, Vec2 dir, Vec2 a, Vec2 b, float& t) {
    Vec2 e = b - a;
    float denom = Cross(dir, e);
    // Parallel to the edge. A ray running along an edge is still caught by the neighbouring edges.
    if (std::fabs(denom) < 1e-12f) return false;
    Vec2 ao = a - origin;
    // Solves origin + dir * t = a + e * u. From (0,0) along (1,0) against (2,-1) to (2,1), denom
    // is 2, tRay is 2 and u is 0.5, halfway up the edge.
    float tRay = Cross(ao, e) / denom;
    float u = Cross(ao, dir) / denom;
    if (tRay < 0 || u < 0 || u > 1) return false;
    t = tRay;
    return true;
}

// Needs dir at unit length, since the quadratic's leading factor is taken as 1. From (-3,0) along
// (1,0) to a unit circle at the origin, b is -3, cc is 8, disc is 1 and t is 2, with normal
// (-1,0).
bool RayCircle(Vec2 origin, Vec2 dir, Vec2 c, float r, float& t, Vec2& normal) {
    Vec2 m = origin - c;
    float b = Dot(m, dir);
    float cc = Dot(m, m) - r * r;
    float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    if (t < 0) return false;
    Vec2 n = origin + dir * t - c;
    float len = n.Length();
    normal = len > 0 ? n / len : Vec2(0, 1);
    return true;
}

bool RayPolygon(Vec2 origin, Vec2 dir, const std::vector<Vec2>& poly, float& best, Vec2& normal) {
    bool hit = false;
    best = std::numeric_limits<float>::infinity();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        float t;
        if (!RaySegment(origin, dir, poly[j], poly[i], t) || t >= best) continue;
        best = t;
        Vec2 e = poly[i] - poly[j];
        Vec2 n(e.y, -e.x);
        float len = n.Length();
        n = len > 0 ? n / len : Vec2(0, 1);
        // Flipped to face the ray, so the result does not depend on the winding of the points.
        normal = Dot(n, dir) > 0 ? -n : n;
        hit = true;
    }
    return hit;
}

}  // namespace

// The cached shape is not copied; those members take their defaults.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger(other.isTrigger), colliderOffset(other.colliderOffset) {}

// Needed besides the callbacks, because OnDestroy is skipped for a component that was never
// awoken.
Collider2D::~Collider2D() { Physics2D::Unregister(this); }

void Collider2D::SetOffset(Vec2 value) {
    colliderOffset = value;
    // An offset change does not alter the transform's version, so the cache must be marked stale
    // by hand.
    InvalidateShape();
}

int Collider2D::layer() const { return gameObject() ? gameObject()->layer : 0; }

void Collider2D::OnEnable() { Physics2D::Register(this); }
void Collider2D::OnDisable() { Physics2D::Unregister(this, true); }
void Collider2D::OnDestroy() { Physics2D::Unregister(this, true); }

// The returned reference points at the cache, so its contents change on the next rebuild.
const ColliderShape2D& Collider2D::worldShape() const {
    Transform* t = transform();
    uint32_t version = t ? t->version() : 0;
    if (!shapeDirty && version == shapeVersion) return shape;
    Affine2D m = t ? t->localToWorld() : Affine2D{};
    BuildShape(m, shape);
    if (shape.isCircle) {
        shape.bounds = Rect(shape.center.x - shape.radius, shape.center.y - shape.radius, shape.radius * 2,
                            shape.radius * 2);
    } else if (!shape.points.empty()) {
        Vec2 lo = shape.points[0], hi = shape.points[0];
        for (Vec2 p : shape.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        shape.bounds = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    } else {
        shape.bounds = Rect();
    }
    shapeVersion = version;
    shapeDirty = false;
    return shape;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const { return PointInShape(worldPoint, worldShape()); }

bool Collider2D::Overlaps(const Collider2D& other) const {
    const ColliderShape2D& a = worldShape();
    const ColliderShape2D& b = other.worldShape();
    if (!BoundsOverlap(a.bounds, b.bounds)) return false;
    if (a.isCircle && b.isCircle) return Vec2::Distance(a.center, b.center) <= a.radius + b.radius;
    if (a.isCircle) return CirclePolygonOverlap(a.center, a.radius, b.points);
    if (b.isCircle) return CirclePolygonOverlap(b.center, b.radius, a.points);
    return PolygonsOverlap(a.points, b.points);
}

bool Collider2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance, float& hitDistance,
                         Vec2& hitNormal) const {
    const ColliderShape2D& s = worldShape();
    // Tested before the length and distance checks, so an origin inside the shape hits at distance
    // 0 even when maxDistance is 0. The normal points back along the ray, or is zero for a zero
    // direction.
    if (PointInShape(origin, s)) {
        hitDistance = 0;
        float len = direction.Length();
        hitNormal = len > 0 ? -direction / len : Vec2(0, 0);
        return true;
    }
    float len = direction.Length();
    if (len <= 0 || maxDistance <= 0) return false;
    // Unit length makes t a world distance that can be compared with maxDistance.
    Vec2 dir = direction / len;
    float t = 0;
    bool hit = s.isCircle ? RayCircle(origin, dir, s.center, s.radius, t, hitNormal)
                          : s.points.size() >= 3 && RayPolygon(origin, dir, s.points, t, hitNormal);
    // hitNormal may already have been written when this returns false, so callers should read the
    // outputs only on true.
    if (!hit || t > maxDistance) return false;
    hitDistance = t;
    return true;
}

}  // namespace engine
