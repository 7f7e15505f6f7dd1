/*
 * Turns a pointer position into results by walking the canvas with UIRenderer::ForEachGraphic.
 * Each visit carries the clip, blocking flag and depth gathered on the way down, so this code only
 * filters and records. Results are appended; entries already in the list stay.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRenderer.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return gameObject()->GetComponent<Canvas>(); }

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    return c ? c->sortingPriority() : 0;
}

int GraphicRaycaster::renderOrderPriority() const { return sortOrderPriority(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    Vec2 p = eventData.position;
    int order = c->effectiveSortingOrder(), layer = c->effectiveSortingLayer();
    Handle<BaseRaycaster> self(this);
    UIRenderer::ForEachGraphic(*c, [&](const UIRenderer::Visit& v) {
        if (!v.graphic->raycastTarget || !v.blocksRaycasts) return;
        if (v.clipped && !v.clip.Contains(p)) return;
        if (!v.graphic->HitTest(p)) return;
        RaycastResult r;
        r.gameObject = Handle<GameObject>(v.graphic->gameObject());
        r.module = self;
        r.sortingLayer = layer;
        r.sortingOrder = order;
        r.depth = v.depth;
        r.screenPosition = p;
        r.worldPosition = p;
        // Counts on from what other raycasters left in the list: with three results there, the
        // first hit here gets index 3.
        r.index = static_cast<int>(out.size());
        out.push_back(r);
    });
}

}  // namespace engine
