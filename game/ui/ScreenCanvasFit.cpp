/*
 * Fits a canvas to the screen by giving it the reference size, putting it at the screen's centre
 * and scaling it. Each value is compared before it is written, so the repeated calls from
 * LateUpdate write only what differs.
 */
#include "game/ui/ScreenCanvasFit.h"

#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {
// Children keep their anchored positions against the new rectangle, parents first.
void Resync(engine::Transform* t) {
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(child)) rt->Sync();
        Resync(child);
    }
}
}  // namespace

void ScreenCanvasFit::Fit() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    engine::Vec2 screen{static_cast<float>(engine::Screen::width()),
                        static_cast<float>(engine::Screen::height())};
    engine::Vec2 ref = engine::CanvasScaler::ReferenceSizeFor(screen);
    float k = engine::CanvasScaler::ScaleFactorFor(screen);
    if (rt->sizeDelta() != ref) {
        // Run before and after Place, so children are synced against the old rectangle first and
        // then the new one.
        Resync(rt);
        rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, ref);
        Resync(rt);
    }
    engine::Vec3 pos{screen.x * 0.5f, screen.y * 0.5f, 0};
    if (rt->position() != pos) rt->SetPosition(pos);
    if (rt->localScale() != engine::Vec3{k, k, 1}) rt->SetLocalScale({k, k, 1});
}
