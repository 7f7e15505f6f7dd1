#pragma once

namespace engine {

// A scene showing every drawing primitive (shapes, texts, buttons in each state, a scroll list, a world
// label over a sprite), registered as "gallery".
class Gallery {
  public:
    static void Register();
};

}  // namespace engine
