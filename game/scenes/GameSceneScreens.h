#pragma once

namespace engine {
class Scene;
}

// The screens of the "Game" scene: the HUD canvas with its frames, the minimap camera, and the play
// hooks that open the end screens.
class GameSceneScreens {
public:
    static constexpr int MINIMAP_TEXTURE_SIZE = 256;
    static void Build(engine::Scene& scene);
    // Points play's end-of-level hooks at this scene's frames.
    static void InstallPlayHooks();
};
