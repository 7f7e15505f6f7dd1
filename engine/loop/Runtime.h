#pragma once
#include <functional>

namespace engine {

// Points in the frame where modules plug in their work.
enum class FramePhase {
    PRE_FRAME,   // input polling, scripted sessions
    FIXED_STEP,  // after each fixed step's FixedUpdate (trigger contacts)
    LAYOUT,      // after LateUpdate: UI layout
    RENDER,      // drawing
    POST_FRAME,  // after the destroy flush
};

// The frame driver. Frame order: scene loads, PRE_FRAME hooks, Start of new behaviours, fixed steps,
// Update, routines, tweens, LateUpdate, LAYOUT and RENDER hooks, the destroy flush, POST_FRAME hooks.
class Runtime {
  public:
    static void Frame(float unscaledDelta);
    // Runs frames of 1/60 s (virtual time) covering the given seconds.
    static void Step(float seconds);
    static void StepFrames(int frames);

    using Hook = std::function<void()>;
    static int AddHook(FramePhase phase, Hook fn);
    static void RemoveHook(int token);

    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationFocus(bool focused);
    static void BroadcastApplicationQuit();

    // Removes every object, scene, hook, tween and routine; the next frame starts clean.
    static void Reset();

  private:
    static void RunFixedSteps();
};

}  // namespace engine
