/*
 * Draws a piece of vector art by letting cairo paint straight into the pixels of an SDL surface.
 * Rasterize sizes and clears the surface, maps art units onto its pixels and runs DrawShape on the
 * shapes in list order, so later ones cover earlier ones. For each shape, Outline leaves a path on
 * the context, which is then filled and stroked with whatever SetPaint made the source.
 * Unpremultiply runs last, once cairo has let go of the pixels.
 */
#include "engine/render/ArtRasterizer.h"

#include <SDL.h>
#include <cairo.h>

#include <cmath>

namespace engine {

namespace {

// The radius is capped at half the shorter side, so a 40x20 rectangle asked for radius 15 gets 10
// and its short ends become half circles. Only the corners are drawn: cairo_arc joins each one to
// the previous with a straight line, and closing the path adds the last side.
void RoundedRect(cairo_t* cr, const Rect& r, float radius) {
    float rad = std::min(radius, std::min(r.width, r.height) * 0.5f);
    if (rad <= 0) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        return;
    }
    const double deg = M_PI / 180.0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.xMax() - rad, r.y + rad, rad, -90 * deg, 0);
    cairo_arc(cr, r.xMax() - rad, r.yMax() - rad, rad, 0, 90 * deg);
    cairo_arc(cr, r.x + rad, r.yMax() - rad, rad, 90 * deg, 180 * deg);
    cairo_arc(cr, r.x + rad, r.y + rad, rad, 180 * deg, 270 * deg);
    cairo_close_path(cr);
}

// A unit circle drawn under a stretched transform. The transform is restored before anything is
// stroked, so the line keeps an even width around the ellipse. An empty rectangle must return
// early, because a scale of zero would put the cairo context into an error state.
void Ellipse(cairo_t* cr, const Rect& r) {
    if (r.width <= 0 || r.height <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, r.x + r.width / 2, r.y + r.height / 2);
    cairo_scale(cr, r.width / 2, r.height / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Path(cairo_t* cr, const std::vector<PathCommand>& path) {
    const double deg = M_PI / 180.0;
    double lx = 0, ly = 0;
    for (const PathCommand& c : path) {
        const float* v = c.v;
        switch (c.op) {
            case PathCommand::Op::MOVE:
                cairo_move_to(cr, v[0], v[1]);
                break;
            case PathCommand::Op::LINE:
                cairo_line_to(cr, v[0], v[1]);
                break;
            case PathCommand::Op::CUBIC:
                cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
                break;
            case PathCommand::Op::QUAD:
                // A curve with no current point starts at its own control point.
                if (!cairo_has_current_point(cr)) cairo_move_to(cr, v[0], v[1]);
                cairo_get_current_point(cr, &lx, &ly);
                // cairo has only cubic curves, so both cubic controls lie two thirds of the way
                // from an end to the quadratic control. From (0,0) over (3,3) to (6,0) they become
                // (2,2) and (4,2).
                cairo_curve_to(cr, lx + 2.0 / 3 * (v[0] - lx), ly + 2.0 / 3 * (v[1] - ly),
                               v[2] + 2.0 / 3 * (v[0] - v[2]), v[3] + 2.0 / 3 * (v[1] - v[3]), v[2], v[3]);
                break;
            case PathCommand::Op::ARC:
                // The order of the angles gives the direction. cairo_arc raises an end angle below
                // the start by full turns, so 90 to 0 degrees would sweep 270 degrees instead of a
                // quarter turn back.
                if (v[4] >= v[3])
                    cairo_arc(cr, v[0], v[1], v[2], v[3] * deg, v[4] * deg);
                else
                    cairo_arc_negative(cr, v[0], v[1], v[2], v[3] * deg, v[4] * deg);
                break;
            case PathCommand::Op::CLOSE:
                cairo_close_path(cr);
                break;
        }
    }
}

void Outline(cairo_t* cr, const VectorShape& s) {
    cairo_new_path(cr);
    switch (s.kind) {
        case VectorShape::Kind::RECT:
            RoundedRect(cr, s.rect, s.radius);
            break;
        case VectorShape::Kind::ELLIPSE:
            Ellipse(cr, s.rect);
            break;
        case VectorShape::Kind::POLYGON:
            for (size_t i = 0; i < s.points.size(); ++i)
                (i ? cairo_line_to : cairo_move_to)(cr, s.points[i].x, s.points[i].y);
            if (s.closed) cairo_close_path(cr);
            break;
        case VectorShape::Kind::PATH:
            Path(cr, s.path);
            break;
    }
}

// Opacity is multiplied into the alpha of the colour or of each gradient stop, so fill and stroke
// fade separately and a translucent stroke shows the fill beneath it.
void SetPaint(cairo_t* cr, const Paint& p, float opacity) {
    if (p.type == Paint::Type::SOLID) {
        cairo_set_source_rgba(cr, p.color.r, p.color.g, p.color.b, p.color.a * opacity);
        return;
    }
    // A radial gradient runs from the circle at p1 with radius r0 to the circle at p0 with radius
    // r1.
    cairo_pattern_t* pat = p.type == Paint::Type::LINEAR
                               ? cairo_pattern_create_linear(p.p0.x, p.p0.y, p.p1.x, p.p1.y)
                               : cairo_pattern_create_radial(p.p1.x, p.p1.y, p.r0, p.p0.x, p.p0.y, p.r1);
    for (const GradientStop& st : p.stops)
        cairo_pattern_add_color_stop_rgba(pat, st.offset, st.color.r, st.color.g, st.color.b,
                                          st.color.a * opacity);
    cairo_set_source(cr, pat);
    // The context holds its own reference to the pattern.
    cairo_pattern_destroy(pat);
}

// The fill goes first, so the inner half of the stroke lies over it. Both calls preserve the path,
// letting one outline serve the two. An open polygon is only stroked.
void DrawShape(cairo_t* cr, const VectorShape& s) {
    Outline(cr, s);
    if (s.fill.visible() && (s.kind != VectorShape::Kind::POLYGON || s.closed)) {
        SetPaint(cr, s.fill, s.opacity);
        cairo_fill_preserve(cr);
    }
    if (s.stroke.visible() && s.strokeWidth > 0) {
        SetPaint(cr, s.stroke, s.opacity);
        // The width is in art units and grows with the scale set in Rasterize.
        cairo_set_line_width(cr, s.strokeWidth);
        cairo_set_line_join(cr, s.roundJoins ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
        cairo_set_line_cap(cr, s.roundJoins ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

// cairo stores premultiplied alpha; textures blend straight alpha.
void Unpremultiply(uint32_t* px, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = px[i];
        uint32_t a = p >> 24;
        // Zero alpha would divide by zero, and full alpha leaves the channels unchanged.
        if (a == 0 || a == 255) continue;
        auto ch = [&](int shift) {
            // Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128.
            return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a);
        };
        px[i] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
}

}  // namespace

void ArtRasterizer::PixelSize(const VectorArt& art, float scaleX, float scaleY, int& w, int& h) {
    w = std::clamp(static_cast<int>(std::ceil(art.size.x * scaleX - 0.01f)), 1, 4096);
    h = std::clamp(static_cast<int>(std::ceil(art.size.y * scaleY - 0.01f)), 1, 4096);
}

SDL_Surface* ArtRasterizer::Rasterize(const VectorArt& art, float scaleX, float scaleY) {
    int w = 0, h = 0;
    PixelSize(art, scaleX, scaleY, w, h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // Shapes blend over what the pixels already hold, so they must start out transparent.
    SDL_memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * static_cast<size_t>(h));
    cairo_surface_t* cs = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                                              CAIRO_FORMAT_ARGB32, w, h, surface->pitch);
    cairo_t* cr = cairo_create(cs);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    // The scale comes from the whole-pixel size, not from the one asked for, so the art fills the
    // surface edge to edge. Art that hits the 4096 limit is shrunk to fit rather than cut off.
    cairo_scale(cr, static_cast<float>(w) / art.size.x, static_cast<float>(h) / art.size.y);
    for (const VectorShape& s : art.shapes) DrawShape(cr, s);
    cairo_destroy(cr);
    // cairo must finish its drawing before the pixels are read directly. Destroying its surface
    // leaves them alone, since they belong to the SDL surface.
    cairo_surface_flush(cs);
    cairo_surface_destroy(cs);
    // Rows are converted one at a time because the pitch may be wider than the picture.
    for (int y = 0; y < h; ++y)
        Unpremultiply(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                  static_cast<ptrdiff_t>(y) * surface->pitch),
                      static_cast<size_t>(w));
    return surface;
}

}  // namespace engine
