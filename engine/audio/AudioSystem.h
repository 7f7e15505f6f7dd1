#pragma once
#include <deque>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One line of what the sources played, kept with or without a device so tests and scripted runs
// can check the sound.
struct AudioPlayRecord {
    std::string clip;
    float volume = 0;
    bool oneShot = false;
    bool loop = false;
    int frame = 0;
};

// Owns the audio backend. Init opens SDL_mixer when a device is allowed and available; otherwise (or
// before Init) everything plays on the silent backend with the same behaviour.
class AudioSystem {
  public:
    static bool Init(bool allowDevice = true);
    // Opens the device on a worker thread so the first frames do not wait for it; it is taken in at a
    // frame start once open (Poll), and the first use of the backend before then waits for it, so no
    // sound is lost.
    static void InitInBackground();
    static void Poll();
    static void Shutdown();
    static AudioBackend& backend();
    static bool silent() { return backend().silent(); }

    // The application's pause message: every voice holds and resumes.
    static void SetPaused(bool paused);
    static bool paused();

    static void Record(const std::string& clip, float volume, bool oneShot, bool loop);
    // The most recent plays, oldest first (at most MAX_RECORDS).
    static const std::deque<AudioPlayRecord>& playLog();
    static void ClearPlayLog();
    static int CountPlays(const std::string& clip);

    static constexpr size_t MAX_RECORDS = 4096;
};

}  // namespace engine
