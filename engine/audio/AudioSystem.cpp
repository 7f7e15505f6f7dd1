#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <memory>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend;
    std::deque<AudioPlayRecord> log;
    bool paused = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

bool AudioSystem::Init(bool allowDevice) {
    Shutdown();
    if (allowDevice) S().backend = MixerAudioBackend::Open();
    if (!S().backend) {
        S().backend = std::make_unique<SilentAudioBackend>();
        Debug::Log("[Audio] silent output");
    }
    return !S().backend->silent();
}

void AudioSystem::Shutdown() {
    S().backend.reset();
    S().paused = false;
}

AudioBackend& AudioSystem::backend() {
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
