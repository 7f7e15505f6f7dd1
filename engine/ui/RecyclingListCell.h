#pragma once
#include "engine/object/Component.h"

namespace engine {

// Base of a row view in a RecyclingList. The list sets the indices each time it hands the view out.
class RecyclingListCell : public Component {
  public:
    int dataIndex = -1;
    int cellIndex = -1;
    // Called when the list refreshes the visible rows without reloading.
    virtual void RefreshCellView() {}
};

}  // namespace engine
