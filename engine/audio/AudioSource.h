#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {

// Plays a clip (Play/Stop, optionally looping) and fire-and-forget one-shots that overlap freely.
// The volume applies at once to the clip playing, so a music source can fade every frame.
// Disabling or destroying the source stops everything it plays.
class AudioSource : public Behaviour {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return sourceVolume; }
    void SetVolume(float value);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void StopAllVoices();

    float sourceVolume = 1;
    VoiceId voice = 0;
    bool pausedByUser = false;
    std::vector<VoiceId> oneShots;
};

}  // namespace engine
