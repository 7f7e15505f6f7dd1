#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"
#include "game/presentation/sound/SettingSave.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Music (one clip at a time, cross-faded through silence), one-shot effects, the audio settings and
// vibration.
class SoundManager : public Singleton<SoundManager> {
  public:
    static constexpr const char* SETTING_SAVE = "SETTING";

    engine::Handle<engine::AudioSource> musicAudioSource;
    engine::Handle<engine::AudioSource> soundAudioSource;
    std::shared_ptr<engine::AudioClip> soundButton;
    engine::RoutineHandle fadeCoroutine;

    SoundManager() = default;
    // A copy starts with no fade running and loads the settings again.
    SoundManager(const SoundManager& other);

    void PlayMusic(const std::shared_ptr<engine::AudioClip>& audioClip, float volumeScale, bool loop,
                   float fadeDuration);
    void StopMusic(float fadeDuration, std::function<void()> onComplete);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& audioClip, float volumeScale);
    void SoundButton();
    void Vibrate();

    SettingSave& SettingS();
    float MusicVolume();
    void SetMusicVolume(float value);
    float VolumeSound();
    void SetVolumeSound(float value);
    bool MusicEnabled();
    void SetMusicEnabled(bool value);
    bool SoundEnabled();
    void SetSoundEnabled(bool value);
    bool VibrateEnabled();
    void SetVibrateEnabled(bool value);

    void Fade(engine::AudioSource* audio, float from, float to, float duration,
              std::function<void()> onCompleted);
    void SaveData();
    void LoadData();

    // Applies the stored volumes to the two sources.
    void OnAwake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // The manager's object: a "Music" child source (looping) and a "Sound" child source for effects;
    // live under parent, or as a template for the start-up driver.
    static SoundManager* Create(engine::Transform* parent, std::shared_ptr<engine::AudioClip> click);
    static std::unique_ptr<engine::GameObject> CreateTemplate(std::shared_ptr<engine::AudioClip> click);
    // The same on an object of a template (a group of managers).
    static SoundManager* Build(engine::GameObject* root, std::shared_ptr<engine::AudioClip> click);

  private:
    // Stops the running fade without its completion.
    void StopFade();
    engine::Routine FadeRoutine(engine::Handle<engine::AudioSource> audio, float from, float to,
                                float duration, std::function<void()> onCompleted);

    std::optional<SettingSave> settingS;
    int fadeGeneration = 0;
};
