#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as bits (layer n is bit n); converts to and from the plain int mask.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0;
    }

    // Names of the 32 layers; 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static void SetLayerName(int layer, std::string_view name);
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);
    // Unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    static void ResetNames();
};

}  // namespace engine
