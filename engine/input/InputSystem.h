#pragma once

namespace engine {

// Plugs input into the frame: Input::Update, EventSystem::Process and MouseEvents::Process at the
// start of every frame, Physics2D::Simulate after every fixed step. Install again after
// Runtime::Reset (which drops hooks).
class InputSystem {
  public:
    static void Install();
    static void Uninstall();
    // Clears queued events, touches, pointers in flight and trigger contacts.
    static void ResetState();
};

}  // namespace engine
