/*
 * Shows a long list with few views. ReloadData asks the source for row heights and stores each
 * row's offset, then UpdateVisible compares those offsets with the scroll position, recycles views
 * that left the window and asks the source for the missing rows. The source calls back into
 * GetCellView, which reuses a pooled view or makes one. Pool entries move between issued and
 * recycled, and keep the key they were created with.
 */
#include "engine/ui/RecyclingList.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"

namespace engine {

// A copy takes only the layout settings. Its data source, rows and pools start empty, so it needs
// its own SetDataSource and ReloadData.
RecyclingList::RecyclingList(const RecyclingList& o)
    : ScrollRect(o), spacing(o.spacing), paddingTop(o.paddingTop), paddingBottom(o.paddingBottom) {}

IRecyclingListDataSource* RecyclingList::dataSourceInterface() const {
    return dynamic_cast<IRecyclingListDataSource*>(dataSource.Get());
}

void RecyclingList::Awake() {
    vertical = true;
    horizontal = false;
    EnsureContent();
}

RectTransform* RecyclingList::EnsureContent() {
    if (RectTransform* c = content.Get()) return c;
    RectTransform* parent = viewport.Get() ? viewport.Get() : dynamic_cast<RectTransform*>(transform());
    if (!parent) return nullptr;
    GameObject* go = GameObject::Create<RectTransform>("Content", parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Content spans the parent's width and hangs from its top edge, so a positive anchored y means
    // scrolled down by that much.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    content = Handle<RectTransform>(rt);
    return rt;
}

float RecyclingList::ViewHeight() const {
    RectTransform* v = viewport.Get() ? viewport.Get() : dynamic_cast<RectTransform*>(transform());
    return v ? v->rect().height : 0;
}

RecyclingListCell* RecyclingList::TakeRecycled(ObjectId templateId, const std::string& kind) {
    for (size_t i = 0; i < recycled.size(); ++i) {
        RecyclingListCell* v = recycled[i].view.Get();
        // Both keys must match because one pool serves both kinds of view: templates leave kind
        // empty, factories leave the id at its default.
        if (!v || !(recycled[i].templateId == templateId) || recycled[i].kind != kind) continue;
        issued.push_back(recycled[i]);
        recycled.erase(recycled.begin() + static_cast<long>(i));
        v->gameObject()->SetActive(true);
        return v;
    }
    return nullptr;
}

RecyclingListCell* RecyclingList::GetCellView(const RecyclingListCell* cellTemplate) {
    if (!cellTemplate) return nullptr;
    ObjectId tid = cellTemplate->GetInstanceID();
    if (RecyclingListCell* v = TakeRecycled(tid, {})) return v;
    RecyclingListCell* v = Instantiate(cellTemplate, EnsureContent());
    if (!v) return nullptr;
    v->gameObject()->SetActive(true);
    ++created;
    issued.push_back({Handle<RecyclingListCell>(v), tid, {}});
    return v;
}

RecyclingListCell* RecyclingList::GetCellView(const std::string& kind, const CellFactory& make) {
    if (RecyclingListCell* v = TakeRecycled({}, kind)) return v;
    RectTransform* c = EnsureContent();
    RecyclingListCell* v = make && c ? make(c) : nullptr;
    if (!v) return nullptr;
    if (v->transform()->parent() != c) v->transform()->SetParent(c, false);
    v->gameObject()->SetActive(true);
    ++created;
    issued.push_back({Handle<RecyclingListCell>(v), {}, kind});
    return v;
}

// The issued entry holds the view's key, so a view that did not come from GetCellView is hidden
// but not pooled.
void RecyclingList::Recycle(RecyclingListCell* view) {
    for (size_t i = 0; i < issued.size(); ++i) {
        if (issued[i].view.Get() != view) continue;
        recycled.push_back(issued[i]);
        issued.erase(issued.begin() + static_cast<long>(i));
        break;
    }
    view->gameObject()->SetActive(false);
    view->dataIndex = view->cellIndex = -1;
}

void RecyclingList::ReloadData(float scrollPositionFactor) {
    // Old views go back first so the source can reuse them while the list refills.
    for (auto& h : active)
        if (RecyclingListCell* v = h.Get()) Recycle(v);
    active.clear();
    firstShown = 0, lastShown = -1;
    sizes.clear();
    offsets.clear();
    IRecyclingListDataSource* src = dataSourceInterface();
    RectTransform* c = EnsureContent();
    if (!c) return;
    float y = paddingTop;
    // With no source, or a negative count, the list ends up empty.
    int n = src ? std::max(0, src->GetNumberOfCells(*this)) : 0;
    for (int i = 0; i < n; ++i) {
        float s = std::max(0.0f, src->GetCellViewSize(*this, i));
        offsets.push_back(y);
        sizes.push_back(s);
        // Spacing goes between rows, not after the last. Padding 10 at both ends, spacing 5 and
        // two rows of 100 give offsets 10 and 115 and a total of 225.
        y += s + (i + 1 < n ? spacing : 0);
    }
    float total = y + paddingBottom;
    c->SetSizeWithCurrentAnchors(1, total);
    StopMovement();
    // Content shorter than the view has no range and stays at the top. A total of 225 in a view of
    // 125 leaves 100, so factor 0.5 scrolls by 50.
    float range = std::max(0.0f, total - ViewHeight());
    c->SetAnchoredPosition({c->anchoredPosition().x, range * Mathf::Clamp01(scrollPositionFactor)});
    UpdateVisible();
}

void RecyclingList::ScrollToTop() {
    RectTransform* c = content.Get();
    if (!c) return;
    StopMovement();
    c->SetAnchoredPosition({c->anchoredPosition().x, 0});
    UpdateVisible();
}

void RecyclingList::RefreshActiveCellViews() {
    // Heights are not asked for again here; a row that changes size needs ReloadData.
    for (auto& h : active)
        if (RecyclingListCell* v = h.Get()) v->RefreshCellView();
}

void RecyclingList::UpdateVisible() {
    RectTransform* c = content.Get();
    IRecyclingListDataSource* src = dataSourceInterface();
    if (!c) return;
    float top = c->anchoredPosition().y, bottom = top + ViewHeight();
    int first = 0, last = -1;
    int n = numberOfCells();
    auto size = [&](int i) { return sizes[static_cast<size_t>(i)]; };
    auto offset = [&](int i) { return offsets[static_cast<size_t>(i)]; };
    while (first < n && offset(first) + size(first) <= top) ++first;
    // Starting one before first makes an empty window come out as last < first. With offsets 10
    // and 115, heights of 100, top 50 and bottom 150, rows 0 and 1 both show.
    last = first - 1;
    while (last + 1 < n && offset(last + 1) < bottom) ++last;
    // The count is compared as well, so a row for which the source gave no view is asked for again
    // on the next update.
    if (first == firstShown && last == lastShown &&
        static_cast<int>(active.size()) == std::max(0, last - first + 1))
        return;
    // Runs before new rows are requested, so views that just left the window can serve them.
    // Handles whose view is gone are dropped too.
    std::erase_if(active, [&](Handle<RecyclingListCell>& h) {
        RecyclingListCell* v = h.Get();
        if (!v) return true;
        if (v->dataIndex >= first && v->dataIndex <= last) return false;
        Recycle(v);
        return true;
    });
    for (int i = first; src && i <= last; ++i) {
        bool shown = false;
        for (auto& h : active) shown = shown || (h.Get() && h.Get()->dataIndex == i);
        if (shown) continue;
        RecyclingListCell* v = src->GetCellView(*this, i, i - first);
        if (!v) continue;
        v->dataIndex = i;
        v->cellIndex = i - first;
        if (auto* rt = dynamic_cast<RectTransform*>(v->transform())) {
            if (rt->parent() != c) rt->SetParent(c, false);
            rt->SetAnchors({0, 1}, {1, 1});
            rt->SetPivot({0.5f, 1});
            rt->SetSizeDelta({0, size(i)});
            // Offsets grow downward while y runs up, hence the minus sign.
            rt->SetAnchoredPosition({0, -offset(i)});
        }
        active.push_back(Handle<RecyclingListCell>(v));
    }
    firstShown = first;
    lastShown = last;
}

void RecyclingList::LateUpdate() {
    // The base goes first so that rows are chosen from the scroll position it leaves this frame.
    ScrollRect::LateUpdate();
    UpdateVisible();
}

}  // namespace engine
