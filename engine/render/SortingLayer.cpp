/*
 * Keeps the ordered layer names; a layer's rank is its index in that list.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/log/Debug.h"

namespace engine {

namespace {
struct LayerState {
    std::vector<std::string> names{"Background", "Default", "Foreground", "UI"};
    std::set<std::string, std::less<>> warned;
};
LayerState& L() {
    static LayerState s;
    return s;
}
}  // namespace

// A Default added in front shifts the rest: "Game", "UI" become ranks 1 and 2. Ranks that
// renderers have already stored are not updated.
void SortingLayer::Define(const std::vector<std::string>& names) {
    L().names = names;
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        L().names.insert(L().names.begin(), "Default");
}

bool SortingLayer::Exists(std::string_view name) {
    return std::find(L().names.begin(), L().names.end(), name) != L().names.end();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& n = L().names;
    auto it = std::find(n.begin(), n.end(), name);
    if (it != n.end()) return static_cast<int>(it - n.begin());
    // insert reports true only for a name not seen before, which limits the warning to one per
    // name.
    if (L().warned.insert(std::string(name)).second)
        Debug::LogWarning("[Render] unknown sorting layer \"" + std::string(name) + "\", using Default");
    // The recursion ends at once because Define keeps "Default" in the list.
    return GetLayerValueFromName("Default");
}

const std::vector<std::string>& SortingLayer::layers() { return L().names; }

}  // namespace engine
