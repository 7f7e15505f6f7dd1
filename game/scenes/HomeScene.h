#pragma once

namespace engine {
class Scene;
}

// "Home" (1): the main menu and the screens it opens.
class HomeScene {
  public:
    static constexpr const char* NAME = "Home";
    static constexpr int BUILD_INDEX = 1;
    static void Build(engine::Scene& scene);
};
