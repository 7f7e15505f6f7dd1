/*
 * Sets every live object on or off in one pass, so each call replaces the previous selection.
 */
#include "game/presentation/effects/DisplayObjects.h"

#include <algorithm>

void DisplayObjects::Active(const std::vector<int>& indexs) {
    // The special values count only when alone: {-1, 2} shows just entry 2, and an empty list
    // hides everything.
    bool all = indexs.size() == 1 && indexs[0] == -1;
    bool none = indexs.size() == 1 && indexs[0] == -2;
    for (size_t k = 0; k < lstObj.size(); ++k) {
        engine::GameObject* go = lstObj[k].Get();
        if (!go) continue;
        bool on =
            all || (!none && std::find(indexs.begin(), indexs.end(), static_cast<int>(k)) != indexs.end());
        go->SetActive(on);
    }
}

bool DisplayObjects::CheckActiveByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= lstObj.size()) return false;
    engine::GameObject* go = lstObj[static_cast<size_t>(index)].Get();
    return go && go->activeInHierarchy();
}
