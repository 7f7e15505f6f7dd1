#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// SDL_mixer output. Every clip is a decoded chunk played on a channel of its own, so each source's
// volume (music fades included) can change every frame.
class MixerAudioBackend : public AudioBackend {
  public:
    // Null when no device can be opened.
    static std::unique_ptr<MixerAudioBackend> Open();
    // The same without logging (any thread): why it failed goes to `error`.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Pause(VoiceId voice, bool paused) override;
    void PauseAll(bool paused) override;
    void StopAll() override;
    bool silent() const override { return false; }

  private:
    MixerAudioBackend() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;

    std::map<std::string, Mix_Chunk*> chunks;
    std::vector<VoiceId> owners;  // per channel
    VoiceId nextId = 1;
    bool initedAudio = false;
};

}  // namespace engine
