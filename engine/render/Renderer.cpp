/*
 * Keeps the list of enabled renderers and each one's sorting layer rank. A renderer remembers its
 * own index in the list, so joining and leaving take constant time, but the list order carries no
 * meaning.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> list;
    return list;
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
}

// The last entry fills the gap: removing B from A B C D gives A D C, with D's slot now 1. Clearing
// slot comes last because this may itself be the last entry.
void Renderer::Delist() {
    auto& list = List();
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[static_cast<size_t>(slot)] != this) return;
    list[static_cast<size_t>(slot)] = list.back();
    list[static_cast<size_t>(slot)]->slot = slot;
    list.pop_back();
    slot = -1;
}

void Renderer::OnEnabledInternal() { Enlist(); }
void Renderer::OnDisabledInternal() { Delist(); }

Renderer::~Renderer() { Delist(); }

void Renderer::SetSortingLayerName(const std::string& sortingLayer) {
    layerName = sortingLayer;
    layerValue = SortingLayer::GetLayerValueFromName(sortingLayer);
}

const std::vector<Renderer*>& Renderer::Active() { return List(); }

}  // namespace engine
