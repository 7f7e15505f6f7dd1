/*
 * Walks a template and its copy in step, writing the template's anchored positions onto the copy's
 * matching rectangles.
 */
#include "game/ui/UILayout.h"

#include "engine/ui/RectTransform.h"

void UILayout::FitCopy(const engine::Transform* original, engine::Transform* copy) {
    auto* rt = dynamic_cast<engine::RectTransform*>(copy);
    // Only a root anchored to its parent's full extent is stretched again; other roots keep their
    // placement.
    if (rt && rt->anchorMin() == engine::Vec2{0, 0} && rt->anchorMax() == engine::Vec2{1, 1}) rt->Stretch();
    CopyAnchors(original, copy);
}

void UILayout::CopyAnchors(const engine::Transform* from, engine::Transform* to) {
    if (!from || !to) return;
    // Children are paired by index, so the copy must keep the template's order; surplus children
    // on either side are skipped.
    int n = std::min(from->childCount(), to->childCount());
    for (int i = 0; i < n; ++i) {
        auto* src = dynamic_cast<const engine::RectTransform*>(from->GetChild(i));
        auto* dst = dynamic_cast<engine::RectTransform*>(to->GetChild(i));
        if (src && dst) {
            dst->Sync();
            dst->SetAnchoredPosition(src->anchoredPosition());
        }
        CopyAnchors(from->GetChild(i), to->GetChild(i));
    }
}
