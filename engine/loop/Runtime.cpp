/*
 * Drives the engine one frame at a time. Frame sets the clock first, then runs lifecycle
 * callbacks, routines, tweens and hooks in a fixed order, with the fixed steps nested inside.
 * Hooks are known by token, and hooks and application broadcasts run through Guarded, so an
 * exception in one is logged and the rest still run.
 */
#include "engine/loop/Runtime.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/FileWriter.h"
#include "engine/log/Guarded.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/RootHost.h"
#include "engine/object/RootList.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

struct HookEntry {
    int token;
    FramePhase phase;
    Runtime::Hook fn;
};

struct State {
    std::vector<HookEntry> hooks;
    // Reset does not rewind this, so a token kept from before it does not match a later hook.
    int nextToken = 1;
    // Reused every frame so walking the hooks allocates nothing in steady play.
    std::vector<int> hookScratch[5];
};

State& S() {
    static State s;
    return s;
}

// The phase's value picks its scratch list, so State needs one list for each FramePhase value.
void RunHooks(FramePhase phase) {
    // Hooks may add or remove hooks; walk a snapshot of the tokens.
    std::vector<int>& tokens = S().hookScratch[static_cast<int>(phase)];
    tokens.clear();
    for (auto& h : S().hooks)
        if (h.phase == phase) tokens.push_back(h.token);
    for (int t : tokens) {
        auto it = std::find_if(S().hooks.begin(), S().hooks.end(), [&](auto& h) { return h.token == t; });
        // A hook removed by an earlier one is skipped; one added now waits until its phase next
        // runs.
        if (it == S().hooks.end()) continue;
        // Called through a copy, because the hook may remove itself or make the vector reallocate
        // while it runs.
        auto fn = it->fn;
        Guarded("[Runtime] exception in frame hook", fn);
    }
}

template <class F>
void Broadcast(const char* what, F&& call) {
    Lifecycle::ForEachLiveComponent(
        [&](Component& c) { Guarded(std::string("[Runtime] exception in ") + what, [&] { call(c); }); });
}

}  // namespace

int Runtime::AddHook(FramePhase phase, Hook fn) {
    int token = S().nextToken++;
    S().hooks.push_back({token, phase, std::move(fn)});
    return token;
}

void Runtime::RemoveHook(int token) {
    auto& h = S().hooks;
    h.erase(std::remove_if(h.begin(), h.end(), [&](auto& e) { return e.token == token; }), h.end());
}

// Spends the scaled frame time in equal steps and carries the rest over: with a fixed delta of
// 0.02, a frame of 0.05 runs two steps and keeps 0.01. At scale 0 no time is added.
void Runtime::RunFixedSteps() {
    Time::fixedAccumulator += Time::delta;
    const float savedDelta = Time::delta;
    // The small tolerance keeps rounding error from putting a due step off to the next frame.
    while (Time::fixedAccumulator >= Time::fixedDeltaTime() - 1e-6f) {
        Time::fixedAccumulator -= Time::fixedDeltaTime();
        Time::fixedTotal += Time::fixedDeltaTime();
        Time::inFixed = true;
        // Code inside the step reads the fixed length from Time::delta; the frame's own value is
        // put back after the loop for Update.
        Time::delta = Time::fixedDeltaTime();
        Lifecycle::RunUpdates(FIXED_UPDATE);
        RunHooks(FramePhase::FIXED_STEP);
        RoutineScheduler::OnFixedStep();
        Time::inFixed = false;
    }
    Time::delta = savedDelta;
}

void Runtime::Frame(float unscaledDelta) {
    if (Time::virtualClock()) unscaledDelta = Time::VIRTUAL_FRAME;
    // A long stall is cut to the maximum, which also bounds the fixed steps it can cause; a
    // negative delta becomes 0.
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, Time::maximumDeltaTime());
    Time::unscaledDelta = unscaledDelta;
    Time::delta = unscaledDelta * Time::scale;
    Time::unscaledTotal += unscaledDelta;
    Time::scaledTime += Time::delta;
    ++Time::frames;

    SceneManager::ProcessPending();
    RunHooks(FramePhase::PRE_FRAME);
    Lifecycle::RunStarts();
    RunFixedSteps();
    Lifecycle::RunUpdates(UPDATE);
    RoutineScheduler::Tick();
    TweenManager::Update(Time::delta, Time::unscaledDelta);
    Lifecycle::RunUpdates(LATE_UPDATE);
    RunHooks(FramePhase::LAYOUT);
    RunHooks(FramePhase::RENDER);
    Lifecycle::FlushDestroyed();
    FileWriter::Poll();
    RunHooks(FramePhase::POST_FRAME);
}

void Runtime::Step(float seconds) {
    // Rounds to the nearest frame: 0.5 s at 1/60 s gives 30. Zero still runs one frame.
    int frames = static_cast<int>(seconds / Time::VIRTUAL_FRAME + 0.5f);
    StepFrames(frames < 1 ? 1 : frames);
}

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame(Time::VIRTUAL_FRAME);
}

void Runtime::BroadcastApplicationPause(bool paused) {
    Broadcast("OnApplicationPause", [&](Component& c) { c.OnApplicationPause(paused); });
    FileWriter::Flush();  // the system may stop a paused application without a word
}
void Runtime::BroadcastApplicationFocus(bool focused) {
    Broadcast("OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(focused); });
    FileWriter::Flush();
}
void Runtime::BroadcastApplicationQuit() {
    // The broadcast comes before the flush so that writes asked by the callbacks are finished too.
    Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    FileWriter::Flush();
}

void Runtime::Reset() {
    // Tweens and routines go first, then the root objects are destroyed and flushed before the
    // scene and lifecycle state is reset.
    TweenManager::Reset();
    RoutineScheduler::Reset();
    RootHost::ForEach([](RootList& list) {
        for (GameObject* r : list.GetRootGameObjects()) Object::Destroy(r);
    });
    Lifecycle::FlushDestroyed();
    SceneManager::Reset();
    Lifecycle::Reset();
    S().hooks.clear();
    Time::Reset();
}

}  // namespace engine
