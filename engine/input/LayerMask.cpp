/*
 * Keeps one process-wide table of 32 layer names and converts between names, layer indices and bit
 * masks by searching it. The table is filled with the defaults on first use.
 */
#include "engine/input/LayerMask.h"

#include <array>

namespace engine {
namespace {

using Names = std::array<std::string, 32>;

Names Defaults() {
    Names n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

Names& LayerNames() {
    static Names names = Defaults();
    return names;
}

}  // namespace

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer >= 0 && layer < 32) LayerNames()[static_cast<size_t>(layer)] = std::string(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold an empty string, so without this check an empty name would match the
    // first free slot, 3 by default.
    if (name.empty()) return -1;
    const Names& n = LayerNames();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return LayerNames()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // With the default names, "Water" and "UI" give 16 | 32 = 48.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::ResetNames() { LayerNames() = Defaults(); }

}  // namespace engine
