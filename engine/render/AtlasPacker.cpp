/*
 * Hands out room on a page from shelves stacked downward, each filled from left to right. Insert
 * tries places given back by Release first, then existing shelves, then opens a new shelf. Shelves
 * keep their height and position until Clear, and freed places are not merged with their
 * neighbours.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>

namespace engine {

AtlasPacker::AtlasPacker(int width, int height, int padding)
    : pageW(std::max(width, 1)), pageH(std::max(height, 1)), pad(std::max(padding, 0)) {}

std::optional<AtlasPacker::Place> AtlasPacker::Insert(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    const int pw = w + 2 * pad, ph = h + 2 * pad;
    if (pw > pageW || ph > pageH) return std::nullopt;
    // A freed place that holds it without wasting more than half of itself.
    for (size_t i = 0; i < freed.size(); ++i) {
        const Place f = freed[i];
        // A 10x10 picture takes a freed slot of at most 200 pixels. The slot is handed out whole,
        // so its full size comes back on the next Release.
        if (f.slotW < w || f.slotH < h || f.slotW * f.slotH > 2 * w * h) continue;
        freed.erase(freed.begin() + static_cast<ptrdiff_t>(i));
        area += static_cast<int64_t>(f.slotW + 2 * pad) * (f.slotH + 2 * pad);
        return f;
    }
    // The lowest shelf it fits on that wastes at most a third of its height; else a new shelf.
    Shelf* best = nullptr;
    for (Shelf& s : shelves) {
        // With padding included, a picture 24 high accepts shelves from 24 to 36 high.
        if (s.height < ph || s.height * 2 > ph * 3 || pageW - s.used < pw) continue;
        if (!best || s.height < best->height) best = &s;
    }
    if (!best) {
        if (pageH - top < ph) return std::nullopt;
        shelves.push_back({top, ph, 0});
        top += ph;
        best = &shelves.back();
    }
    // The slot takes the full height of the shelf, even for a lower picture, which keeps the area
    // added here equal to what Release subtracts.
    Place p{best->used + pad, best->y + pad, w, best->height - 2 * pad};
    best->used += pw;
    area += static_cast<int64_t>(pw) * best->height;
    return p;
}

// Each place must be given back once: a second time would subtract its area again and let two
// pictures share the room. Places from before a Clear must not come back either.
void AtlasPacker::Release(const Place& place) {
    if (place.slotW <= 0 || place.slotH <= 0) return;
    area -= static_cast<int64_t>(place.slotW + 2 * pad) * (place.slotH + 2 * pad);
    freed.push_back(place);
}

void AtlasPacker::Clear() {
    shelves.clear();
    freed.clear();
    top = 0;
    area = 0;
}

float AtlasPacker::usage() const {
    return static_cast<float>(static_cast<double>(area) / (static_cast<double>(pageW) * pageH));
}

void AtlasPacker::CopyPadded(const uint32_t* src, int srcPitch, int w, int h, uint32_t* dst, int dstPitch,
                             int padding) {
    if (w <= 0 || h <= 0) return;
    for (int y = -padding; y < h + padding; ++y) {
        // Clamping repeats the first and last rows above and below the picture, so the corners of
        // the padding get the corner pixels. `dst` needs that much room on all sides.
        const uint32_t* row = src + static_cast<ptrdiff_t>(std::clamp(y, 0, h - 1)) * srcPitch;
        uint32_t* out = dst + static_cast<ptrdiff_t>(y) * dstPitch;
        for (int x = -padding; x < 0; ++x) out[x] = row[0];
        std::copy(row, row + w, out);
        for (int x = w; x < w + padding; ++x) out[x] = row[w - 1];
    }
}

}  // namespace engine
