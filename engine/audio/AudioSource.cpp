/*
 * Turns a component's play requests into backend voices, where the id 0 means no voice. The main
 * clip has one voice, replaced by each Play, while one-shot voices collect in a list. A play is
 * recorded in AudioSystem before the backend is asked, so the log also holds plays that the
 * backend then drops. Disabling, destroying and the destructor all end in StopAllVoices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"

namespace engine {

// Only settings are copied. Playback state keeps its defaults, since a shared voice id would let
// one source stop the other's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      sourceVolume(other.sourceVolume) {}

AudioSource::~AudioSource() { StopAllVoices(); }

void AudioSource::SetVolume(float value) {
    sourceVolume = Mathf::Clamp01(value);
    if (voice != 0) AudioSystem::backend().SetVolume(voice, sourceVolume);
}

void AudioSource::Play() {
    AudioBackend& backend = AudioSystem::backend();
    if (voice != 0) backend.Stop(voice);
    // Cleared before the early return, so Play without a clip or on a disabled source still ends
    // the old sound and leaves no stale id.
    voice = 0;
    pausedByUser = false;
    if (!clip || !isActiveAndEnabled()) return;
    AudioSystem::Record(clip->name(), sourceVolume, false, loop);
    voice = backend.Play(*clip, sourceVolume, loop);
}

void AudioSource::Stop() {
    if (voice != 0) AudioSystem::backend().Stop(voice);
    voice = 0;
    pausedByUser = false;
}

void AudioSource::Pause() {
    if (voice == 0 || pausedByUser) return;
    AudioSystem::backend().Pause(voice, true);
    pausedByUser = true;
}

void AudioSource::UnPause() {
    if (voice == 0 || !pausedByUser) return;
    AudioSystem::backend().Pause(voice, false);
    pausedByUser = false;
}

bool AudioSource::isPlaying() const {
    return voice != 0 && !pausedByUser && AudioSystem::backend().IsPlaying(voice);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    AudioBackend& backend = AudioSystem::backend();
    // Ended voices are dropped here, so the list does not grow with every one-shot.
    oneShots.erase(
        std::remove_if(oneShots.begin(), oneShots.end(), [&](VoiceId v) { return !backend.IsPlaying(v); }),
        oneShots.end());
    // Fixed for this one-shot: volume 0.5 with scale 3 gives 1.5, clamped to 1. SetVolume later
    // reaches only the main voice.
    float v = Mathf::Clamp01(sourceVolume * volumeScale);
    AudioSystem::Record(oneShot->name(), v, true, false);
    if (VoiceId id = backend.Play(*oneShot, v, false)) oneShots.push_back(id);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { StopAllVoices(); }
void AudioSource::OnDestroy() { StopAllVoices(); }

void AudioSource::StopAllVoices() {
    AudioBackend& backend = AudioSystem::backend();
    if (voice != 0) backend.Stop(voice);
    voice = 0;
    for (VoiceId v : oneShots) backend.Stop(v);
    oneShots.clear();
}

}  // namespace engine
