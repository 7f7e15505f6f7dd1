/*
 * Plays music and effects through two separate audio sources, governed by player settings that are
 * loaded on first use. Music changes go through a single fade at a time: starting another cancels
 * the current one together with its completion callback. PlayMusic chains two fades, swapping the
 * clip at silence in between. Setters change the settings in memory, and pausing, losing focus or
 * quitting writes them to storage.
 */
#include "game/presentation/sound/SoundManager.h"

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "engine/loop/Runtime.h"
#include "engine/object/ActivationBatch.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "sdk/Device.h"

// Loaded settings and fade state are not copied, so a copy reads the settings itself and begins
// with no fade running.
SoundManager::SoundManager(const SoundManager& other)
    : Singleton<SoundManager>(other),
      musicAudioSource(other.musicAudioSource),
      soundAudioSource(other.soundAudioSource),
      soundButton(other.soundButton) {}

void SoundManager::PlayMusic(const std::shared_ptr<engine::AudioClip>& audioClip, float volumeScale,
                             bool loop, float fadeDuration) {
    engine::AudioSource* music = musicAudioSource.Get();
    if (!music || !audioClip) return;
    if (!MusicEnabled()) {
        // The clip is remembered without being played, so SetMusicEnabled(true) can start the
        // track requested while music was off.
        music->clip = audioClip;
        return;
    }
    if (fadeDuration <= 0) {
        StopFade();
        // The scale multiplies the player's setting: a volume of 0.8 with scale 0.5 plays at 0.4.
        music->SetVolume(MusicVolume() * volumeScale);
        // A track already playing with the same loop flag is not restarted; only its volume
        // changes. The fading path below has no such test and starts the clip from Play again.
        if (music->clip != audioClip || music->loop != loop || !music->isPlaying()) {
            music->clip = audioClip;
            music->loop = loop;
            music->Play();
        }
        return;
    }
    // Fades out from where the music stands now, so a quieter track does not jump up first.
    Fade(music, music->volume(), 0.0f, fadeDuration,
         [self = engine::Handle<SoundManager>(this), audioClip, volumeScale, loop] {
             // The manager or its source may be destroyed during the fade-out, so both are looked
             // up again.
             SoundManager* me = self.Get();
             engine::AudioSource* source = me ? me->musicAudioSource.Get() : nullptr;
             if (!source) return;
             source->clip = audioClip;
             source->loop = loop;
             source->Play();
             // The fade-in lasts one second whatever fadeDuration was. The volume setting is read
             // now, so a change made during the fade-out counts.
             me->Fade(source, 0.0f, me->MusicVolume() * volumeScale, 1.0f, nullptr);
         });
}

// The callback runs at once when there is no source or no fade time, otherwise after the fade has
// stopped the music. It does not run if another fade replaces this one or the source disappears
// meanwhile.
void SoundManager::StopMusic(float fadeDuration, std::function<void()> onComplete) {
    engine::AudioSource* music = musicAudioSource.Get();
    if (!music || fadeDuration <= 0) {
        if (music) {
            StopFade();
            music->Stop();
        }
        if (onComplete) onComplete();
        return;
    }
    Fade(music, music->volume(), 0.0f, fadeDuration,
         [source = musicAudioSource, onComplete = std::move(onComplete)] {
             if (engine::AudioSource* s = source.Get()) s->Stop();
             if (onComplete) onComplete();
         });
}

void SoundManager::PlaySound(const std::shared_ptr<engine::AudioClip>& audioClip, float volumeScale) {
    engine::AudioSource* effects = soundAudioSource.Get();
    if (!effects || !audioClip || !SoundEnabled()) return;
    if (audioClip->name() == "Walk") engine::Debug::LogError("Check Sound Walk");
    effects->PlayOneShot(audioClip, volumeScale);
}

void SoundManager::SoundButton() { PlaySound(soundButton, 1.0f); }

void SoundManager::Vibrate() {
    if (VibrateEnabled()) sdk::Device::Vibrate();
}

SettingSave& SoundManager::SettingS() {
    if (!settingS) LoadData();
    return *settingS;
}

// Clamped on reading as well, because SettingS hands out a mutable reference that can bypass the
// setter.
float SoundManager::MusicVolume() { return engine::Mathf::Clamp01(SettingS().MusicVolume); }

void SoundManager::SetMusicVolume(float value) {
    SettingS().MusicVolume = SettingSave::Clamp01(value);
    if (engine::AudioSource* music = musicAudioSource.Get()) music->SetVolume(SettingS().MusicVolume);
}

float SoundManager::VolumeSound() { return engine::Mathf::Clamp01(SettingS().SoundVolume); }

void SoundManager::SetVolumeSound(float value) {
    SettingS().SoundVolume = SettingSave::Clamp01(value);
    if (engine::AudioSource* effects = soundAudioSource.Get()) effects->SetVolume(SettingS().SoundVolume);
}

bool SoundManager::MusicEnabled() { return SettingS().MusicEnabled; }

void SoundManager::SetMusicEnabled(bool value) {
    // Setting the same value again must do nothing, or enabling music twice would fade out and
    // restart the current track.
    if (SettingS().MusicEnabled == value) return;
    // Stored before PlayMusic is called, since PlayMusic checks this flag and would otherwise only
    // remember the clip.
    SettingS().MusicEnabled = value;
    engine::AudioSource* music = musicAudioSource.Get();
    if (value) {
        if (music) PlayMusic(music->clip, 0.5f, true, 0.5f);
    } else {
        StopMusic(1.0f, nullptr);
    }
}

bool SoundManager::SoundEnabled() { return SettingS().SoundEnabled; }
// Affects only later PlaySound calls; effects already playing are not stopped here.
void SoundManager::SetSoundEnabled(bool value) { SettingS().SoundEnabled = value; }
bool SoundManager::VibrateEnabled() { return SettingS().VibrateEnabled; }
void SoundManager::SetVibrateEnabled(bool value) { SettingS().VibrateEnabled = value; }

void SoundManager::Fade(engine::AudioSource* audio, float from, float to, float duration,
                        std::function<void()> onCompleted) {
    // Two fades would both write the volume every frame, so the earlier one goes first. Its
    // completion callback is dropped, not called.
    StopFade();
    if (!audio) return;
    if (!isActiveAndEnabled()) {
        // No frames to fade over: land on the end at once so the chain still goes on.
        audio->SetVolume(to);
        if (onCompleted) onCompleted();
        return;
    }
    // A fade that ends in its first step may start the next one from its completion; that one is current.
    const int generation = ++fadeGeneration;
    engine::RoutineHandle fade = StartRoutine(
        FadeRoutine(engine::Handle<engine::AudioSource>(audio), from, to, duration, std::move(onCompleted)));
    // Suppose this fade takes number 1 and its completion starts number 2 before StartRoutine
    // returns. The nested call has already stored its own handle, and 1 no longer equals 2, so the
    // finished fade does not overwrite it.
    if (generation == fadeGeneration) fadeCoroutine = fade;
}

void SoundManager::StopFade() {
    if (fadeCoroutine) StopRoutine(fadeCoroutine);
    fadeCoroutine = {};
}

engine::Routine SoundManager::FadeRoutine(engine::Handle<engine::AudioSource> audio, float from, float to,
                                          float duration, std::function<void()> onCompleted) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        engine::AudioSource* source = audio.Get();
        if (!source) co_return;
        // The last frame usually overshoots, for example 0.52 of 0.5 seconds; the clamp keeps the
        // volume from going past the target.
        source->SetVolume(from + engine::Mathf::Clamp01(elapsed / duration) * (to - from));
        co_await engine::NextFrame{};
    }
    engine::AudioSource* source = audio.Get();
    if (!source) co_return;
    // Lands exactly on the target, and is the only volume write when the duration is zero.
    source->SetVolume(to);
    if (onCompleted) onCompleted();
}

void SoundManager::LoadData() {
    const std::string text = engine::PlayerPrefs::GetString(SETTING_SAVE, "");
    // A player with nothing stored gets the defaults directly, avoiding the error FromJson logs
    // for unreadable text.
    settingS = text.empty() ? SettingSave{} : SettingSave::FromJson(text);
}

void SoundManager::SaveData() {
    // SettingS loads first if needed, so saving before any other use writes back the stored values
    // instead of replacing them with defaults.
    engine::PlayerPrefs::SetString(SETTING_SAVE, SettingS().ToJson());
    // Written through at once: a phone app can be killed in the background without a quit message.
    engine::PlayerPrefs::Save();
}

void SoundManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void SoundManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveData();
}

void SoundManager::OnApplicationQuit() { SaveData(); }

SoundManager* SoundManager::Create(engine::Transform* parent, std::shared_ptr<engine::AudioClip> click) {
    engine::ActivationBatch batch;  // Awake once the sources are wired
    return Build(engine::GameObject::Create("SoundManager", parent), std::move(click));
}

// The caller owns the returned object and must keep it alive as long as the template is used.
std::unique_ptr<engine::GameObject> SoundManager::CreateTemplate(std::shared_ptr<engine::AudioClip> click) {
    auto root = engine::GameObject::CreateTemplate("SoundManager");
    Build(root.get(), std::move(click));
    return root;
}

// Shared by Create and CreateTemplate, so both get the same layout: a root holding the manager,
// with one child object per audio source.
SoundManager* SoundManager::Build(engine::GameObject* root, std::shared_ptr<engine::AudioClip> click) {
    auto* music = engine::GameObject::Create("Music", root->transform())->AddComponent<engine::AudioSource>();
    music->loop = true;
    auto* effects =
        engine::GameObject::Create("Sound", root->transform())->AddComponent<engine::AudioSource>();
    auto* manager = root->AddComponent<SoundManager>();
    manager->musicAudioSource = music;
    manager->soundAudioSource = effects;
    manager->soundButton = std::move(click);
    return manager;
}

// Applies the stored volumes to the sources, which must be wired by now; a missing source is
// skipped and would keep its own volume.
void SoundManager::OnAwake() {
    Singleton<SoundManager>::OnAwake();
    if (engine::AudioSource* music = musicAudioSource.Get()) music->SetVolume(MusicVolume());
    if (engine::AudioSource* effects = soundAudioSource.Get()) effects->SetVolume(VolumeSound());
}
