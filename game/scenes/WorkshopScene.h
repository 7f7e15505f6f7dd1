#pragma once

class CastleEditorFrame;
namespace engine {
class Scene;
}

// "Workshop" (4): the castle editor over the night sky, one frame on its own canvas.
class WorkshopScene {
  public:
    static constexpr const char* NAME = "Workshop";
    static constexpr int BUILD_INDEX = 4;

    static void Build(engine::Scene& scene);
    // The editor frame's template, made once.
    static CastleEditorFrame* EditorFrame();
    // The scene, the "workshop" state field and the "clipboard TEXT" script command.
    static void Register();
};
