/*
 * Ties the input stages to the runtime loop by registering two hooks, one per frame and one per
 * fixed step. Their tokens live in a function-local static, where -1 means not installed.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/MouseEvents.h"
#include "engine/input/Physics2D.h"
#include "engine/loop/Runtime.h"

namespace engine {
namespace {

struct Tokens {
    int frame = -1;
    int fixed = -1;
};

Tokens& T() {
    static Tokens tokens;
    return tokens;
}

}  // namespace

void InputSystem::Install() {
    // Dropping the old hooks first keeps a second Install from running the stages twice per frame.
    Uninstall();
    T().frame = Runtime::AddHook(FramePhase::PRE_FRAME, [] {
        Input::Update();
        EventSystem::current().Process();
        MouseEvents::Process();
    });
    T().fixed = Runtime::AddHook(FramePhase::FIXED_STEP, [] { Physics2D::Simulate(); });
}

void InputSystem::Uninstall() {
    if (T().frame >= 0) Runtime::RemoveHook(T().frame);
    if (T().fixed >= 0) Runtime::RemoveHook(T().fixed);
    T() = Tokens{};
}

void InputSystem::ResetState() {
    Input::Reset();
    EventSystem::current().Reset();
    MouseEvents::Reset();
    Physics2D::Reset();
}

}  // namespace engine
