/*
 * Plays clips through SDL_mixer with one channel per voice. Play decodes a file once into chunks,
 * takes an idle channel and stores a fresh voice id in owners at that channel's index. The other
 * calls find their channel by searching owners for the id. Reusing a channel overwrites its id, so
 * a call with an outdated id finds nothing and leaves the new sound alone.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

constexpr int START_CHANNELS = 32;
constexpr int MAX_CHANNELS = 128;

// Clamps before scaling to the mixer's 0 to 128, so 0.5 gives 64. NaN becomes 0, because fmax
// returns its other argument.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    std::string error;
    auto backend = Open(error);
    if (!backend) Debug::Log(error);
    return backend;
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    // Remembers whether the subsystem was started here, so a failed open and the destructor quit
    // it only in that case.
    bool inited = false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("[Audio] no audio subsystem: ") + SDL_GetError();
            return nullptr;
        }
        inited = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("[Audio] no audio device: ") + Mix_GetError();
        Mix_Quit();
        if (inited) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->initedAudio = inited;
    // Sized by the count the mixer returns, because an index in owners must be a real channel
    // number.
    backend->owners.assign(static_cast<size_t>(Mix_AllocateChannels(START_CHANNELS)), 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // The order matters: channels halt first, chunks are freed while the mixer is still open, and
    // the audio subsystem goes last. Null chunks from failed loads are ignored by Mix_FreeChunk.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    if (initedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    std::string key = clip.file().string();
    if (auto it = chunks.find(key); it != chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (chunk == nullptr) Debug::LogWarning("[Audio] cannot decode " + key + ": " + Mix_GetError());
    // A null is cached as well, so a file that cannot be decoded is tried and warned about only
    // once.
    chunks[key] = chunk;
    return chunk;
}

// Takes the lowest idle channel; a paused one counts as playing and keeps its voice. When all are
// busy the count doubles, from 32 to 64 to 128, and the first new channel is the old count, such
// as 32. At the limit the result is -1.
int MixerAudioBackend::FreeChannel() {
    for (size_t ch = 0; ch < owners.size(); ++ch)
        if (Mix_Playing(static_cast<int>(ch)) == 0) return static_cast<int>(ch);
    if (owners.size() >= MAX_CHANNELS) return -1;
    int count = Mix_AllocateChannels(static_cast<int>(owners.size() * 2));
    size_t old = owners.size();
    owners.resize(static_cast<size_t>(count), 0);
    return static_cast<int>(old) < count ? static_cast<int>(old) : -1;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    // 0 marks a channel without an owner, so searching for it would match an unused channel.
    if (voice == 0) return -1;
    for (size_t ch = 0; ch < owners.size(); ++ch)
        if (owners[ch] == voice) return static_cast<int>(ch);
    return -1;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return 0;
    int ch = FreeChannel();
    if (ch < 0) {
        Debug::LogWarning("[Audio] every channel is busy; dropped " + clip.name());
        return 0;
    }
    // Set before playback starts, since the channel still has the volume of its previous sound.
    Mix_Volume(ch, MixVolume(volume));
    // The argument counts repeats: -1 loops without end and 0 plays once.
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return 0;
    VoiceId id = nextId++;
    owners[static_cast<size_t>(ch)] = id;
    return id;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    owners[static_cast<size_t>(ch)] = 0;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

// An id stays in owners after its clip ends, so the mixer must be asked too. A paused voice still
// counts as playing.
bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudioBackend::Pause(VoiceId voice, bool paused) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

void MixerAudioBackend::PauseAll(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void MixerAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    std::fill(owners.begin(), owners.end(), 0);
}

}  // namespace engine
