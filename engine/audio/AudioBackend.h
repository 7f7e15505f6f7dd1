#pragma once
#include <cstdint>

namespace engine {

class AudioClip;

using VoiceId = uint64_t;

// Where sources send their sounds: SDL_mixer with a device, or the silent backend without one.
// A voice is one playing instance of a clip; id 0 is "nothing played".
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void Pause(VoiceId voice, bool paused) = 0;
    virtual void PauseAll(bool paused) = 0;
    virtual void StopAll() = 0;
    virtual bool silent() const = 0;
};

}  // namespace engine
