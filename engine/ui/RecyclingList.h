#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/ui/IRecyclingListDataSource.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// A vertical scroll list that keeps views only for the rows in sight and reuses the ones that scroll
// out, so the cost follows the rows on screen, not the data. The data source is a component implementing
// IRecyclingListDataSource; rows are laid from the top with `spacing` between them.
class RecyclingList : public ScrollRect {
  public:
    RecyclingList() = default;
    RecyclingList(const RecyclingList& other);

    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    template <class T>
    void SetDataSource(T* source) {
        static_assert(std::is_base_of_v<IRecyclingListDataSource, T> && std::is_base_of_v<Component, T>);
        dataSource = Handle<Component>(source);
    }
    IRecyclingListDataSource* dataSourceInterface() const;

    // Rebuilds from the data source; scrollPositionFactor 0 is the top, 1 the bottom.
    void ReloadData(float scrollPositionFactor = 0);
    void ScrollToTop();
    void RefreshActiveCellViews();
    // A view made from `cellTemplate`: a recycled one when there is one, else a new copy.
    RecyclingListCell* GetCellView(const RecyclingListCell* cellTemplate);
    // The same for views built in code: a recycled view of that kind, else make(content).
    using CellFactory = std::function<RecyclingListCell*(RectTransform* content)>;
    RecyclingListCell* GetCellView(const std::string& kind, const CellFactory& make);

    int numberOfCells() const { return static_cast<int>(sizes.size()); }
    int createdViewCount() const { return created; }
    const std::vector<Handle<RecyclingListCell>>& activeCellViews() const { return active; }

    void Awake() override;
    void LateUpdate() override;

  private:
    struct Pooled {
        Handle<RecyclingListCell> view;
        ObjectId templateId;
        std::string kind;
    };
    RecyclingListCell* TakeRecycled(ObjectId templateId, const std::string& kind);
    RectTransform* EnsureContent();
    void UpdateVisible();
    void Recycle(RecyclingListCell* view);
    float ViewHeight() const;

    Handle<Component> dataSource;
    std::vector<float> sizes, offsets;
    std::vector<Handle<RecyclingListCell>> active;
    std::vector<Pooled> recycled;
    std::vector<Pooled> issued;
    int firstShown = 0, lastShown = -1;
    int created = 0;
};

}  // namespace engine
