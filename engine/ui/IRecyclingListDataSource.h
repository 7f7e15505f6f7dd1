#pragma once

namespace engine {

class RecyclingList;
class RecyclingListCell;

// What a RecyclingList asks its data source: how many rows, how tall each is, and the filled view
// for a row (taken from the list with RecyclingList::GetCellView).
class IRecyclingListDataSource {
  public:
    virtual ~IRecyclingListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    virtual RecyclingListCell* GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine
