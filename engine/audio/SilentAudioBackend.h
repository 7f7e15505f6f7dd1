#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing but keeps time like a device would: a voice plays for its clip's length on the
// game's unscaled clock (virtual time in tests), forever when looping.
class SilentAudioBackend : public AudioBackend {
  public:
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Pause(VoiceId voice, bool paused) override;
    void PauseAll(bool paused) override;
    void StopAll() override;
    bool silent() const override { return true; }

    float VolumeOf(VoiceId voice) const;

  private:
    struct Voice {
        VoiceId id = 0;
        float length = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        float elapsedBefore = 0;  // while paused, or before the last resume
        float resumedAt = 0;
    };
    float Elapsed(const Voice& v) const;
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::vector<Voice> voices;
    VoiceId nextId = 1;
    bool allPaused = false;
};

}  // namespace engine
