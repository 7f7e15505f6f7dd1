/*
 * Maps between world, viewport and screen positions for an orthographic view, and keeps a list of
 * existing cameras. Viewport positions run from 0 to 1 and screen positions are in target pixels,
 * both counted from the bottom left. BuildView turns the same mapping into a transform with y down
 * for drawing. Only the transform's position is used, not its rotation or scale.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

Camera::Camera() { Cameras().push_back(this); }
// A copy has to register itself, since the default constructor does not run for it.
Camera::Camera(const Camera& o)
    : Component(o),
      orthographicSize(o.orthographicSize),
      backgroundColor(o.backgroundColor),
      clearFlags(o.clearFlags),
      depth(o.depth),
      cullingMask(o.cullingMask),
      rect(o.rect),
      targetTexture(o.targetTexture),
      aspectOverride(o.aspectOverride) {
    Cameras().push_back(this);
}
Camera::~Camera() { std::erase(Cameras(), this); }

// This is the live list: creating or destroying a camera while looping over it invalidates the
// loop.
const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

// The first active camera tagged "MainCamera" wins, even one that draws to a texture. Otherwise it
// is the first active one without a target texture, in order of construction, or null.
Camera* Camera::main() {
    Camera* fallback = nullptr;
    for (Camera* c : Cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!fallback && !c->targetTexture) fallback = c;
    }
    return fallback;
}

Vec2 Camera::targetSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
    Vec2 t = targetSize();
    return {rect.x * t.x, rect.y * t.y, rect.width * t.x, rect.height * t.y};
}
// Rounds to the nearest pixel and never gives less than 1.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(pixelRect().width + 0.5f)); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(pixelRect().height + 0.5f)); }

float Camera::aspect() const {
    if (aspectOverride > 0) return aspectOverride;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec2 Camera::center() const { return transform() ? transform()->position().xy() : Vec2{}; }

// The orthographic size is half the visible height: size 5 over 500 pixels gives 0.02 units per
// pixel. The lower limits keep this and its inverse in BuildView finite.
float Camera::unitsPerPixel() const {
    return 2.0f * std::max(orthographicSize, 1e-4f) / std::max(pixelRect().height, 1.0f);
}

// The middle (0.5, 0.5) lands on the camera's centre. With size 5 and aspect 2 the view is 20
// wide, so x = 1 lies 10 units to the right. z is a distance from the camera.
Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    float h = 2 * orthographicSize, w = h * aspect();
    Vec2 c = center();
    return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h,
            v.z + (transform() ? transform()->position().z : 0)};
}

// The inverse of ViewportToWorldPoint, with the size kept above zero because it divides here.
Vec3 Camera::WorldToViewportPoint(Vec3 p) const {
    float h = 2 * std::max(orthographicSize, 1e-4f), w = h * aspect();
    Vec2 c = center();
    return {(p.x - c.x) / w + 0.5f, (p.y - c.y) / h + 0.5f,
            p.z - (transform() ? transform()->position().z : 0)};
}

// Positions outside the camera's rectangle are not clamped and give world points beyond the view.
Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    Rect r = pixelRect();
    return ViewportToWorldPoint(
        {(s.x - r.x) / std::max(r.width, 1.0f), (s.y - r.y) / std::max(r.height, 1.0f), s.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
    Rect r = pixelRect();
    Vec3 v = WorldToViewportPoint(p);
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

RenderView Camera::BuildView() const {
    Rect r = pixelRect();
    // The rectangle counts up from the bottom but the view counts down from the top, so the
    // target's height is needed: 540 high at y = 0 on a 1080 target starts at 540.
    float th = targetSize().y;
    float ppu = 1.0f / unitsPerPixel();
    // An overridden aspect stretches x to fill the rectangle. On 200x100 with an override of 1, x
    // gets twice the scale of y, matching the width the viewport conversions use.
    float sx = ppu * (aspectOverride > 0 ? r.width / (r.height * aspectOverride) : 1.0f);
    Vec2 c = center();
    // x: (wx - cx) * sx + left + w/2; y (down): top + h/2 - (wy - cy) * ppu, top = th - (r.y + r.height)
    float top = th - (r.y + r.height);
    RenderView v;
    v.worldToPixel = {sx, 0, 0, -ppu, r.x + r.width * 0.5f - c.x * sx, top + r.height * 0.5f + c.y * ppu};
    v.pixelsPerUnit = ppu;
    v.pixelViewport = {r.x, top, r.width, r.height};
    v.cullingMask = cullingMask;
    return v;
}

}  // namespace engine
