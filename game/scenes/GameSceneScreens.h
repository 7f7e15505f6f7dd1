#pragma once

namespace engine {
class Scene;
}

// The screens of the "Game" scene: the HUD canvas with its frames, and the play hooks that open the end
// screens.
class GameSceneScreens {
  public:
    static void Build(engine::Scene& scene);
    // Points play's end-of-level hooks at this scene's frames.
    static void InstallPlayHooks();
};
