#pragma once

namespace engine {
class Scene;
}

// The "Game" scene: the main camera with its framing and zoom controller, the play input surface,
// the input switch and the play controller. Without the start-up managers (started with
// --scene Game) it creates the data manager and the object pool it needs.
class GameScene {
  public:
    static constexpr const char* NAME = "Game";
    static constexpr int BUILD_INDEX = 2;

    static void Build(engine::Scene& scene);
};

// Registers the board's character classes and the "Game" scene; call once before the first scene loads.
void RegisterGameScene();
