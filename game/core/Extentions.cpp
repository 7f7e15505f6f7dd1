/*
 * Holds the helpers for names, times, canvas sizes and the shared random generator.
 */
#include "game/core/Extentions.h"

#include <cstdio>

#include "engine/core/Random.h"

std::string Extentions::GetNumberAffter(std::string_view content) {
    // Only the last underscore counts: "a_b_3" gives "3". Without one the whole text is returned.
    size_t pos = content.rfind('_');
    return std::string(pos == std::string_view::npos ? content : content.substr(pos + 1));
}

std::string Extentions::GetHoursBySeconds(long long secs) {
    if (secs < 0) secs = 0;
    char buf[64];
    // Hours do not roll over into days: 90061 seconds gives 25:01:01.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", secs / 3600, (secs % 3600) / 60, secs % 60);
    return buf;
}

engine::Vec2 Extentions::GetSizeRealSizeFromSizeDrive(engine::Vec2 sizeDrive) {
    float w = sizeDrive.x, h = sizeDrive.y;
    if (w <= 0 || h <= 0) return {1080, 1920};
    // Taller than 16:9 keeps the width at 1080; otherwise the height is 1920, so 1536 x 2048
    // becomes 1440 x 1920.
    if (h / w > 1.7777778f) return {1080, h * 1080 / w};
    return {w * 1920 / h, 1920};
}

std::mt19937& Extentions::Rng() {
    static std::mt19937 rng(static_cast<uint32_t>(engine::Random::Generator()()));
    return rng;
}
