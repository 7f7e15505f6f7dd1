/*
 * Holds the one audio backend and falls back to a silent one when there is no device. Init opens a
 * device directly; InitInBackground leaves it to a worker and a future, which Poll takes in once
 * ready and backend() waits for if a sound is needed sooner. Both ways pass through Adopt. The
 * play log sits beside the backend and outlives Shutdown.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The worker returns its error text with the result, so the logging is done by the thread that
// takes it in.
struct Opened {
    std::unique_ptr<MixerAudioBackend> backend;
    std::string error;
};

struct State {
    std::unique_ptr<AudioBackend> backend;
    std::future<Opened> opening;
    std::deque<AudioPlayRecord> log;
    bool paused = false;
};

State& S() {
    static State state;
    return state;
}

void Adopt(std::unique_ptr<AudioBackend> device) {
    S().backend = std::move(device);
    if (!S().backend) {
        S().backend = std::make_unique<SilentAudioBackend>();
        Debug::Log("[Audio] silent output");
    }
    // SetPaused stores the flag before it fetches the backend, so a device taken in at that very
    // moment is paused here too.
    if (S().paused) S().backend->PauseAll(true);
}

void TakeOpened() {
    // get() leaves the future invalid, which is how later calls know that no open is pending.
    Opened opened = S().opening.get();
    if (!opened.backend) Debug::Log(opened.error);
    Adopt(std::move(opened.backend));
}

}  // namespace

bool AudioSystem::Init(bool allowDevice) {
    Shutdown();
    Adopt(allowDevice ? MixerAudioBackend::Open() : nullptr);
    return !S().backend->silent();
}

void AudioSystem::InitInBackground() {
#ifdef __EMSCRIPTEN__
    Init(true);  // the browser build has no threads, and its device opens at once
#else
    Shutdown();
    S().opening = std::async(std::launch::async, [] {
        Opened o;
        o.backend = MixerAudioBackend::Open(o.error);
        // SDL keeps per-thread error state for threads it did not create; free it before this one ends.
        SDL_TLSCleanup();
        return o;
    });
#endif
}

void AudioSystem::Poll() {
    // A zero wait only asks for the state, so a frame does not block on a slow device.
    if (S().opening.valid() && S().opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        TakeOpened();
}

void AudioSystem::Shutdown() {
    // An open still in progress is waited out; dropping its result then closes whatever device it
    // opened.
    if (S().opening.valid()) S().opening.wait();
    S().opening = {};
    S().backend.reset();
    S().paused = false;
}

AudioBackend& AudioSystem::backend() {
    if (S().opening.valid()) TakeOpened();
    // Before Init or after Shutdown a silent backend is made on demand, so callers get a valid
    // reference.
    if (!S().backend) S().backend = std::make_unique<SilentAudioBackend>();
    return *S().backend;
}

void AudioSystem::SetPaused(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    backend().PauseAll(paused);
}

bool AudioSystem::paused() { return S().paused; }

void AudioSystem::Record(const std::string& clip, float volume, bool oneShot, bool loop) {
    auto& log = S().log;
    // At the cap the oldest record goes first, so CountPlays counts only the latest 4096 plays.
    if (log.size() >= MAX_RECORDS) log.pop_front();
    log.push_back({clip, volume, oneShot, loop, Time::frameCount()});
}

const std::deque<AudioPlayRecord>& AudioSystem::playLog() { return S().log; }

void AudioSystem::ClearPlayLog() { S().log.clear(); }

int AudioSystem::CountPlays(const std::string& clip) {
    const auto& log = S().log;
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const AudioPlayRecord& r) { return r.clip == clip; }));
}

}  // namespace engine
