#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Shelf packing of rectangles into one atlas page, each kept `padding` pixels clear of the next. Plain
// arithmetic with no renderer behind it, so build-time tools can pack the same way.
class AtlasPacker {
  public:
    struct Place {
        int x = 0, y = 0;          // top-left of the content; its padding lies around it
        int slotW = 0, slotH = 0;  // the content room the place holds (at least what was asked)
    };

    AtlasPacker(int width, int height, int padding);
    // A place for a w x h picture, or nothing when the page has no room left for it.
    std::optional<Place> Insert(int w, int h);
    // Gives a place back: a later picture of about its size takes it again.
    void Release(const Place& place);
    void Clear();
    int width() const { return pageW; }
    int height() const { return pageH; }
    int padding() const { return pad; }
    // Share of the page's pixels given out, padding included.
    float usage() const;

    // Copies a w x h block of 32-bit pixels to `dst` (the content's top-left inside a larger image) and
    // repeats its edge pixels into the `padding` around it, so filtering at the edge reads what it would
    // read at the edge of a texture of its own. Pitches are in pixels.
    static void CopyPadded(const uint32_t* src, int srcPitch, int w, int h, uint32_t* dst, int dstPitch,
                           int padding);

  private:
    struct Shelf {
        int y, height, used;
    };
    int pageW, pageH, pad;
    int top = 0;
    int64_t area = 0;
    std::vector<Shelf> shelves;
    std::vector<Place> freed;
};

}  // namespace engine
