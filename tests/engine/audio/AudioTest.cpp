/*
 * Checks clip loading, playback timing, volume rules and backend start-up against audio files the
 * tests write themselves. The byte helpers build small WAV and Ogg files under a per-test asset
 * root, AudioClip loads them, and one AudioSource plays them while Step moves time forward.
 * Results are read from the source's playing state and from the AudioSystem's log of plays, so
 * nothing has to be heard. AudioSystem, Resources and the clip cache are shared static state,
 * which is why the fixture resets them around each test. The last two tests swap the silent
 * backend for a mixer on SDL's dummy driver.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Low byte first, as RIFF and Ogg fields require, whatever the host's byte order: 22050 is 0x5622
// and goes out as 22 56.
void Put16(std::vector<char>& b, uint16_t v) {
    b.push_back(static_cast<char>(v & 0xff));
    b.push_back(static_cast<char>(v >> 8));
}
void Put32(std::vector<char>& b, uint32_t v) {
    Put16(b, static_cast<uint16_t>(v & 0xffff));
    Put16(b, static_cast<uint16_t>(v >> 16));
}
// Copies the characters without the terminating zero, which would shift the fields that follow.
void PutText(std::vector<char>& b, const char* s) {
    b.insert(b.end(), s, s + std::char_traits<char>::length(s));
}

// Mono 16-bit PCM of the given length, silent.
void WriteWav(const std::filesystem::path& file, float seconds, uint32_t rate = 22050) {
    // Truncates to whole samples: 0.5 s at 22050 Hz gives 11025 samples, hence 22050 data bytes.
    uint32_t samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    std::vector<char> b;
    PutText(b, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus two bytes a sample.
    Put32(b, 36 + samples * 2);
    PutText(b, "WAVEfmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, rate);
    Put32(b, rate * 2);
    Put16(b, 2);
    Put16(b, 16);
    PutText(b, "data");
    Put32(b, samples * 2);
    b.resize(b.size() + samples * 2, 0);
    // An ofstream does not create missing directories, so this must come before the write.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // a test loads it.
    std::ofstream(file, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

// The two pages a length probe reads: the identification header and a last page's granule.
void WriteOggHeaders(const std::filesystem::path& file, uint32_t rate, uint64_t lastGranule) {
    std::vector<char> b;
    PutText(b, "OggS");
    b.push_back(0);
    // Header flag 2 marks the first page of a stream; the 4 further down marks the last one.
    b.push_back(2);
    b.resize(b.size() + 20, 0);  // granule, serial, sequence, checksum
    b.push_back(1);              // one segment
    b.push_back(30);
    b.push_back(1);
    PutText(b, "vorbis");
    Put32(b, 0);
    b.push_back(2);  // channels
    Put32(b, rate);
    b.resize(b.size() + 13, 0);
    PutText(b, "OggS");
    b.push_back(0);
    b.push_back(4);
    // The 64-bit granule position goes out low half first; in Vorbis it counts samples, so
    // dividing it by the rate gives seconds.
    Put32(b, static_cast<uint32_t>(lastGranule));
    Put32(b, static_cast<uint32_t>(lastGranule >> 32));
    b.resize(b.size() + 16, 0);
    std::ofstream(file, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

}  // namespace

class AudioTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioSystem::Init(false);
        // The log is static and would otherwise still hold plays from an earlier test.
        AudioSystem::ClearPlayLog();
        root = dataDir / "assets";
        WriteWav(root / "Sounds" / "coin.wav", 0.5f);
        WriteWav(root / "Sounds" / "theme.wav", 1.0f);
        // Must be read before the root is replaced, or TearDown would restore the temporary
        // directory.
        savedRoot = Resources::AssetRoot();
        Resources::SetAssetRoot(root);
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        AudioSystem::Shutdown();
        Resources::SetAssetRoot(savedRoot);
        // Clips cached under this test's root could otherwise be handed to a later test that asks
        // for the same path.
        AudioClip::ClearCache();
        EngineFixture::TearDown();
    }

    std::filesystem::path root, savedRoot;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsLoadFromAssetsOnceAndRefuseEscapingPaths) {
    auto coin = AudioClip::Load("Sounds/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_NEAR(coin->length(), 0.5f, 1e-3f);
    EXPECT_EQ(coin->frequency(), 22050);
    // Equality here means both calls gave the same clip object, so the second came from the cache.
    EXPECT_EQ(AudioClip::Load("Sounds/coin.wav"), AudioClip::Load("Sounds/coin.wav"));

    std::ofstream(root / "Sounds" / "broken.wav") << "not a wave";
    // Has to exist before the loads below, since it is asked for the warnings they log.
    LogCapture log;
    for (const char* bad : {"../secret.wav", "/etc/hosts", "Sounds/missing", "Sounds/broken.wav", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(AudioClip::Load(bad), nullptr);
    }
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "refused clip path: ../secret.wav"));
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "unreadable clip"));
}

TEST_F(AudioTest, OggLengthComesFromTheLastGranule) {
    // 132300 samples at 44100 Hz make 3 seconds.
    WriteOggHeaders(root / "Sounds" / "music.ogg", 44100, 44100 * 3);
    auto music = AudioClip::Load("Sounds/music");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->frequency(), 44100);
    EXPECT_EQ(music->channels(), 2);
    EXPECT_NEAR(music->length(), 3.0f, 1e-3f);
}

TEST_F(AudioTest, SilentPlaybackKeepsTimeAndRecordsWhatPlayed) {
    ASSERT_TRUE(AudioSystem::silent());
    source->clip = AudioClip::Load("Sounds/coin");
    source->SetVolume(0.8f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Step(0.4f);
    EXPECT_TRUE(source->isPlaying());
    // 0.4 + 0.2 = 0.6 s, past the clip's 0.5 s.
    Step(0.2f);
    EXPECT_FALSE(source->isPlaying()) << "a half-second clip ends after half a second";

    source->clip = AudioClip::Load("Sounds/theme");
    source->loop = true;
    source->Play();
    // Three times the length of the one-second theme, so only looping can keep it playing.
    Step(3);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    ASSERT_EQ(AudioSystem::playLog().size(), 2u);
    const AudioPlayRecord& first = AudioSystem::playLog()[0];
    EXPECT_EQ(first.clip, "coin");
    EXPECT_FLOAT_EQ(first.volume, 0.8f);
    EXPECT_FALSE(first.oneShot);
    EXPECT_TRUE(AudioSystem::playLog()[1].loop);
}

TEST_F(AudioTest, OneShotsOverlapAndScaleTheSourceVolume) {
    source->SetVolume(0.5f);
    auto coin = AudioClip::Load("Sounds/coin");
    // The scale multiplies the source volume: 0.5 * 0.5 = 0.25 here, and 0.5 * 1.0 = 0.5 for the
    // next one.
    source->PlayOneShot(coin, 0.5f);
    source->PlayOneShot(coin, 1.0f);
    // A null clip is ignored and leaves no record, so the count below stays at 2.
    source->PlayOneShot(nullptr, 1.0f);
    ASSERT_EQ(AudioSystem::CountPlays("coin"), 2);
    EXPECT_FLOAT_EQ(AudioSystem::playLog()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(AudioSystem::playLog()[1].volume, 0.5f);
    EXPECT_TRUE(AudioSystem::playLog()[0].oneShot);
    EXPECT_FALSE(source->isPlaying()) << "one-shots do not make the source's clip play";
}

TEST_F(AudioTest, VolumeClampsAndDisabledSourcesStaySilent) {
    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);

    source->clip = AudioClip::Load("Sounds/theme");
    source->loop = true;
    // The volume is 0 by now, yet this play is still recorded: the log counts starts, not audible
    // sound.
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying()) << "disabling stops the clip";
    source->Play();
    source->PlayOneShot(source->clip);
    EXPECT_EQ(AudioSystem::playLog().size(), 1u) << "a disabled source plays nothing";
}

TEST_F(AudioTest, ApplicationPauseHoldsEveryVoice) {
    source->clip = AudioClip::Load("Sounds/coin");
    source->Play();
    Step(0.3f);
    AudioSystem::SetPaused(true);
    // Paused time must not count. Only 0.3 + 0.3 s reach the clip, so it is still playing after
    // the resume and ends in the last step.
    Step(1.0f);
    AudioSystem::SetPaused(false);
    EXPECT_TRUE(source->isPlaying());
    Step(0.3f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MixerBackendPlaysOnTheDummyDevice) {
    // SDL reads this variable when it opens audio, so it has to be set before Init.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!AudioSystem::Init(true)) GTEST_SKIP() << "no mixer device on this machine";
    source->clip = AudioClip::Load("Sounds/theme");
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->SetVolume(0.3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::CountPlays("theme"), 1);
}

// The device opens on a worker thread: a sound started before the frame that takes it in still plays
// on the device, a pause made meanwhile holds, and shutting down waits for the worker.
TEST_F(AudioTest, DeviceOpenedInTheBackgroundLosesNoSound) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::InitInBackground();
    AudioSystem::SetPaused(true);
    source->clip = AudioClip::Load("Sounds/theme");
    source->loop = true;
    source->Play();
    if (AudioSystem::silent()) GTEST_SKIP() << "no mixer device on this machine";
    // A paused voice still counts as playing; only its time stands still.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(AudioSystem::paused());
    AudioSystem::SetPaused(false);
    AudioSystem::Poll();
    EXPECT_TRUE(source->isPlaying());
    AudioSystem::InitInBackground();  // a second start replaces the first
    AudioSystem::Poll();
    AudioSystem::Shutdown();
    EXPECT_TRUE(AudioSystem::silent()) << "after shutdown the silent backend answers";
}
