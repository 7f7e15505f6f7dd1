/*
 * Simulates playback with a clock instead of a device. Each voice keeps the time it had run before
 * its last resume and the moment of that resume; Elapsed combines them, and IsPlaying compares the
 * sum with the clip's length. Pause and PauseAll bank the elapsed time before their flag flips, so
 * time spent paused does not count.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace engine {

float SilentAudioBackend::Elapsed(const Voice& v) const {
    if (v.paused || allPaused) return v.elapsedBefore;
    return v.elapsedBefore + (Time::unscaledTime() - v.resumedAt);
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) {
    for (Voice& v : voices)
        if (v.id == voice) return &v;
    return nullptr;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    for (const Voice& v : voices)
        if (v.id == voice) return &v;
    return nullptr;
}

VoiceId SilentAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    // Forget finished voices so the list stays as long as what is playing.
    voices.erase(
        std::remove_if(voices.begin(), voices.end(), [this](const Voice& v) { return !IsPlaying(v.id); }),
        voices.end());
    Voice v;
    v.id = nextId++;
    v.length = clip.length();
    v.volume = volume;
    v.loop = loop;
    v.resumedAt = Time::unscaledTime();
    voices.push_back(v);
    return v.id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    voices.erase(
        std::remove_if(voices.begin(), voices.end(), [voice](const Voice& v) { return v.id == voice; }),
        voices.end());
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

float SilentAudioBackend::VolumeOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0.0f;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    // A clip of length 0 has ended at once unless it loops.
    return v != nullptr && (v->loop || Elapsed(*v) < v->length);
}

void SilentAudioBackend::Pause(VoiceId voice, bool paused) {
    Voice* v = Find(voice);
    if (v == nullptr || v->paused == paused) return;
    // Read while the old flag still holds. Flipped first, a pause would lose the time since the
    // last resume, and a resume would count the pause as playing.
    v->elapsedBefore = Elapsed(*v);
    v->paused = paused;
    v->resumedAt = Time::unscaledTime();
}

void SilentAudioBackend::PauseAll(bool paused) {
    // A voice paused by itself keeps its own flag, so it stays paused when everything else
    // resumes.
    if (paused == allPaused) return;
    for (Voice& v : voices) {
        v.elapsedBefore = Elapsed(v);
        v.resumedAt = Time::unscaledTime();
    }
    allPaused = paused;
}

void SilentAudioBackend::StopAll() { voices.clear(); }

}  // namespace engine
