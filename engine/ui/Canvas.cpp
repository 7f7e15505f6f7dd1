/*
 * Keeps a list of live canvases and works out whose sorting settings apply to each one and how a
 * root canvas fits the screen. Construction adds a canvas to the list and destruction removes it,
 * so All() can be walked at any time between. The effective sorting values come from
 * sortingCanvas(), while UpdateRootLayout() applies the CanvasScaler results for the current
 * screen size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Canvas*>& List() {
    static std::vector<Canvas*> list;
    return list;
}
Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

Canvas::Canvas() : layerValue(SortingLayer::GetLayerValueFromName("Default")) {
    kinds |= KIND;
    Enlist();
}
Canvas::Canvas(const Canvas& o)
    : Component(o),
      sortingOrder(o.sortingOrder),
      overrideSorting(o.overrideSorting),
      worldCamera(o.worldCamera),
      layerName(o.layerName),
      layerValue(o.layerValue) {
    // The slot is not copied, since the copy needs its own place in the list.
    Enlist();
}

void Canvas::SetSortingLayerName(const std::string& sortingLayer) {
    layerName = sortingLayer;
    layerValue = SortingLayer::GetLayerValueFromName(sortingLayer);
}

int Canvas::effectiveSortingLayer() const { return sortingCanvas()->layerValue; }

int Canvas::sortingPriority() const {
    const Canvas* c = sortingCanvas();
    // Clamping the order to 16 bits keeps layers apart: layer 1 with order -32768 gives 32768,
    // just above layer 0's highest, 32767.
    return c->layerValue * 65536 + std::clamp(c->sortingOrder, -32768, 32767);
}
void Canvas::Enlist() {
    slot = static_cast<int>(List().size());
    List().push_back(this);
}
Canvas::~Canvas() {
    auto& list = List();
    if (slot < 0) return;
    auto i = static_cast<size_t>(slot);
    if (i >= list.size() || list[i] != this) return;
    // The last canvas fills the gap, which avoids shifting the rest but changes the list's order.
    // Its slot must follow, or its own destructor would not find it.
    list[i] = list.back();
    list[i]->slot = slot;
    list.pop_back();
}

const std::vector<Canvas*>& Canvas::All() { return List(); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        Transform* p = c->transform()->parent();
        Canvas* up = p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
        if (!up) break;
        c = up;
    }
    return c;
}

int Canvas::effectiveSortingOrder() const { return sortingCanvas()->sortingOrder; }
float Canvas::scaleFactor() const { return CanvasScaler::ScaleFactorFor(ScreenSize()); }
Vec2 Canvas::referenceSize() const { return CanvasScaler::ReferenceSizeFor(ScreenSize()); }
RectTransform* Canvas::rectTransform() const { return KindCast<RectTransform>(transform()); }

void Canvas::UpdateRootLayout() {
    RectTransform* rt = rectTransform();
    // A root canvas under a plain parent object keeps its own placement.
    if (!rt || !isRootCanvas() || rt->parent()) return;
    Vec2 ref = referenceSize();
    float k = scaleFactor();
    if (rt->sizeDelta() != ref || rt->anchorMin() != Vec2{0.5f, 0.5f} || rt->pivot() != Vec2{0.5f, 0.5f})
        rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, ref);
    // On a 720x1280 screen with a 1080x1920 reference, the centre goes to (360, 640) at scale 2/3.
    Vec3 pos{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0};
    if (rt->localPosition() != pos) rt->SetLocalPosition(pos);
    if (rt->localScale() != Vec3{k, k, 1}) rt->SetLocalScale({k, k, 1});
    if (rt->localEulerAngles() != Vec3{}) rt->SetLocalEulerAngles({});
}

}  // namespace engine
