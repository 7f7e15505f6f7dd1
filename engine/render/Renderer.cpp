#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

Renderer::Renderer() : layerValue(SortingLayer::GetLayerValueFromName("Default")) { Enlist(); }

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      layerName(other.layerName),
      layerValue(other.layerValue) {
    Enlist();
}

void Renderer::Enlist() {
    slot = static_cast<int>(List().size());
    List().push_back(this);
}

Renderer::~Renderer() {
    auto& list = List();
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[slot] != this) return;
    list[slot] = list.back();
    list[slot]->slot = slot;
    list.pop_back();
}

void Renderer::SetSortingLayerName(const std::string& name) {
    layerName = name;
    layerValue = SortingLayer::GetLayerValueFromName(name);
}

const std::vector<Renderer*>& Renderer::All() { return List(); }

}  // namespace engine
