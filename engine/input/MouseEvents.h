#pragma once
#include "engine/object/Handle.h"

namespace engine {

class GameObject;

// Drives IMouseHandler from Input's left button; run once a frame after Input::Update.
class MouseEvents {
  public:
    static void Process();
    static void Reset();
    // The object that took the current press, if any.
    static GameObject* pressed();
};

}  // namespace engine
