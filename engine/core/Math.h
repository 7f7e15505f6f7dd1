/*
 * Provides small value types for positions, colours, rectangles and 2D transforms, with scalar
 * helpers in Mathf. Operators return new values, apart from += and -=, which change their object.
 * Vector and colour arithmetic neither clamps nor checks its input, so callers limit values
 * themselves, for example with Clamp01. Angles are in degrees, and Deg2Rad converts them for the
 * trigonometric functions.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Division by 0 is not caught; at run time it gives infinity, or NaN for a component that is 0
    // itself.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares exactly, so results that differ by rounding are unequal, and a NaN component makes
    // a vector unequal even to itself.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Zero() { return {0, 0}; }
    static constexpr Vec2 One() { return {1, 1}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z as 0. The way back is
    // xy(), which drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // t is not limited to 0 to 1: between 0 and 10, a t of 1.5 gives 15.
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
    // The default is opaque white, which leaves a colour unchanged when multiplied with it.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Multiplies alpha too, so two colours of alpha 0.5 give 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Scales alpha along with the colour; WithAlpha changes alpha alone.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // "RRGGBB" or "RRGGBBAA", with or without a leading '#'; white on a malformed value.
    static Color FromHex(std::string_view hex);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges are inside, so x = 10 lies both in a rect from 0 to 10 and in its neighbour
    // from 10 to 20. A rect with negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: [a c tx; b d ty]. Points map as (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    // The defaults form the identity, so an empty {} is a transform that changes nothing.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out tx and ty, as a direction or an offset must not change with the origin.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The right side applies first. If A moves x by 10 and B doubles it, A * B takes 3 to 16,
    // while B * A takes it to 26.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // A determinant smaller than 1e-12 in size gives the identity, so a zero scale causes no
    // division by zero, but the result does not undo the transform.
    Affine2D Inverse() const;
    static Affine2D TRS(Vec2 t, float degrees, Vec2 s);
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Needs lo <= hi. NaN fails both comparisons and is returned as it is.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// At t = 1 rounding can miss b when the sizes differ greatly: from 1e8 to 1 it gives 0.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is 1e-5 for values up to 1 and grows with the larger one beyond that, to about
// 0.01 near 1000.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < 1e-5f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}
// Rounds half to even (banker's rounding), so .5 steps do not drift upwards. Beyond int range (where the
// cast is undefined) it gives the nearest end of the range, and NaN gives 0.
inline int RoundToInt(float v) {
    // In the default rounding mode 0.5 gives 0, while 1.5 and 2.5 both give 2.
    const float r = std::nearbyint(v);
    if (std::isnan(r)) return 0;
    // The largest int, 2147483647, has no exact float, so the test uses the next float above it.
    // The smallest int is exact and may still be cast, hence the strict test below.
    if (r >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (r < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}
// The float a double becomes, or nothing when it is not finite or beyond float range (casting such a value
// is undefined behaviour).
inline std::optional<float> ToFloat(double v) {
    // Only values too large are refused; a tiny one such as 1e-60 becomes 0.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(v);
}
// Wraps negative values as well: for -30 and 360 the floor is -1, giving -30 + 360 = 330. The
// clamp catches rounding just outside the range, so the result can equal length. The length must
// be above 0.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20. From 10 to 350 it is 340, which is over 180
    // and becomes -20.
    float d = Repeat(to - from, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
}  // namespace Mathf

}  // namespace engine
