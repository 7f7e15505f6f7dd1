#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named drawing layers, drawn in the order they are defined. "Default" always exists.
class SortingLayer {
  public:
    // Replaces the layer list (Default is added first when missing).
    static void Define(const std::vector<std::string>& names);
    // The drawing rank of a layer; an unknown name logs once and ranks as Default.
    static int GetLayerValueFromName(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& layers();
};

}  // namespace engine
