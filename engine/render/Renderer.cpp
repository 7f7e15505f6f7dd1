#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> list;
    return list;
}
// Renderers put out of place since the last sort (joined at the end, or moved into a leaver's slot).
int& Displaced() {
    static int displaced = 0;
    return displaced;
}
}  // namespace

Renderer::Renderer() : layerValue(SortingLayer::GetLayerValueFromName("Default")) {}

// The slot is not copied: it stays -1, so the copy is unlisted until it is enabled itself.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      layerName(other.layerName),
      layerValue(other.layerValue) {}

void Renderer::Enlist() {
    if (slot >= 0) return;
    slot = static_cast<int>(List().size());
    List().push_back(this);
    ++Displaced();
}

void Renderer::Delist() {
    auto& list = List();
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[static_cast<size_t>(slot)] != this) return;
    list[static_cast<size_t>(slot)] = list.back();
    list[static_cast<size_t>(slot)]->slot = slot;
    list.pop_back();
    slot = -1;
    ++Displaced();
}

void Renderer::OnEnabledInternal() { Enlist(); }
void Renderer::OnDisabledInternal() { Delist(); }

Renderer::~Renderer() { Delist(); }

void Renderer::SetSortingLayerName(const std::string& sortingLayer) {
    layerName = sortingLayer;
    layerValue = SortingLayer::GetLayerValueFromName(sortingLayer);
}

const std::vector<Renderer*>& Renderer::Active() { return List(); }

const std::vector<Renderer*>& Renderer::Sorted() {
    auto& list = List();
    for (Renderer* r : list) {
        const float z = r->transform()->position().z;
        r->sortDepth = std::isnan(z) ? 0.0f : z;
    }
    // Sorting layer, then order, then farther first, then the older object: a strict order.
    auto before = [](const Renderer* a, const Renderer* b) {
        if (a->layerValue != b->layerValue) return a->layerValue < b->layerValue;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        if (a->sortDepth != b->sortDepth) return a->sortDepth > b->sortDepth;
        return a->GetInstanceID().Key() < b->GetInstanceID().Key();
    };
    // Few changes since the last sort: an insertion sort touches each renderer about once. Past a few
    // swaps per renderer (a new scene, many reordered at once) a full sort is cheaper.
    constexpr int kManyDisplaced = 64;
    bool sorted = Displaced() <= kManyDisplaced;
    size_t swaps = 0;
    const size_t maxSwaps = 8 * list.size();
    for (size_t i = 1; sorted && i < list.size(); ++i)
        for (size_t j = i; j > 0 && before(list[j], list[j - 1]); --j) {
            std::swap(list[j], list[j - 1]);
            if (++swaps > maxSwaps) sorted = false;
        }
    if (!sorted) std::sort(list.begin(), list.end(), before);
    Displaced() = 0;
    for (size_t i = 0; i < list.size(); ++i) list[i]->slot = static_cast<int>(i);
    return list;
}

}  // namespace engine
