/*
 * Parses hex colours and builds and inverts 2D transforms, answering unusable input with a plain
 * default instead of an error.
 */
#include "engine/core/Math.h"

#include <cstdlib>
#include <string>

namespace engine {

Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return White();
    auto byte = [&](size_t i) -> int {
        char buf[3] = {hex[i], hex[i + 1], 0};
        char* end = nullptr;
        long v = std::strtol(buf, &end, 16);
        // Both characters must be consumed, so "1G" stops after one and gives -1, which turns the
        // whole colour white.
        return end == buf + 2 ? static_cast<int>(v) : -1;
    };
    int parts[4] = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 255};
    for (int p : parts)
        if (p < 0) return White();
    auto unit = [](int p) { return static_cast<float>(p) / 255.0f; };
    return {unit(parts[0]), unit(parts[1]), unit(parts[2]), unit(parts[3])};
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The shift is the inverted linear part applied to (tx, ty), negated: scale 2 with shift 10
    // inverts to scale 0.5 with shift -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Scales, then rotates, then moves: (1, 0) with scale 2, 90 degrees and t (5, 0) lands at about
// (5, 2).
Affine2D Affine2D::TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

}  // namespace engine
