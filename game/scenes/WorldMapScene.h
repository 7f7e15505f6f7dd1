#pragma once

namespace engine {
class Scene;
}

// "Continents" (3): the world map of the first starts.
class WorldMapScene {
  public:
    static constexpr const char* NAME = "Continents";
    static constexpr int BUILD_INDEX = 3;
    static void Build(engine::Scene& scene);
};
