#pragma once

namespace engine {
class Scene;
}

// "Logo" (0): the loading screen with the start-up driver and its managers.
class LogoScene {
  public:
    static constexpr const char* NAME = "Logo";
    static constexpr int BUILD_INDEX = 0;
    static void Build(engine::Scene& scene);
};
