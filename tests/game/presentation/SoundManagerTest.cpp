/*
 * Drives the sound manager frame by frame and checks its settings, its music fades and its
 * one-shot effects. Make creates the manager, requests go to it, Frames lets time pass, and the
 * results are read from the two audio sources, the play log, the stored preferences or the
 * captured log lines. Frame counts stand for time at 60 frames a second, so 120 frames are two
 * seconds. Settings that a test wants stored beforehand must be written before the manager is
 * made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "engine/loop/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Transform.h"
#include "game/presentation/sound/SoundCatalog.h"
#include "game/presentation/sound/SoundManager.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::AudioSystem;
using engine::PlayerPrefs;
using Clip = std::shared_ptr<engine::AudioClip>;

// The manager is not created in SetUp, because several tests first need to write a stored setting
// or build a manager in another way. The accessors below dereference the manager and so may be
// used only once it is set.
class SoundManagerTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        AudioSystem::Init(false);
        AudioSystem::ClearPlayLog();
        trackA = SoundCatalog::Get("MusicHome1");
        trackB = SoundCatalog::Get("MusicGame1");
        coin = SoundCatalog::Get("Coin");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // three clips without checking them.
        ASSERT_TRUE(trackA && trackB && coin);
    }
    void TearDown() override {
        GameFixture::TearDown();
        AudioSystem::Shutdown();
    }

    SoundManager* Make() {
        manager = SoundManager::Create(nullptr, SoundCatalog::Get("Click"));
        return manager;
    }
    engine::AudioSource* Music() const { return manager->musicAudioSource.Get(); }
    engine::AudioSource* Effects() const { return manager->soundAudioSource.Get(); }

    // The music source's volume at the end of every frame over the given time.
    std::vector<float> Record(float seconds) {
        std::vector<float> volumes;
        // Adding a half rounds to the nearest whole frame, as the cast alone would drop a frame
        // when the product lands just under a whole number. For example 1.6 seconds give 96 frames
        // and 0.9 give 54.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            volumes.push_back(Music()->volume());
        }
        return volumes;
    }

    SoundManager* manager = nullptr;
    Clip trackA, trackB, coin;
};

TEST_F(SoundManagerTest, FirstLaunchHasEverythingOnAtFullVolume) {
    Make();
    EXPECT_TRUE(manager->MusicEnabled());
    EXPECT_TRUE(manager->SoundEnabled());
    EXPECT_TRUE(manager->VibrateEnabled());
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(manager->VolumeSound(), 1.0f);
    // Reading the defaults must not store them: the key appears only once something saves.
    EXPECT_FALSE(PlayerPrefs::HasKey(SoundManager::SETTING_SAVE));
}

TEST_F(SoundManagerTest, StoredSettingsAreReadOnFirstUse) {
    PlayerPrefs::SetString("SETTING", R"({"MusicEnabled":false,"SoundEnabled":true,"VibrateEnabled":false,)"
                                      R"("MusicVolume":0.4,"SoundVolume":0.7})");
    Make();
    EXPECT_FALSE(manager->MusicEnabled());
    EXPECT_FALSE(manager->VibrateEnabled());
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(manager->VolumeSound(), 0.7f);
    // The stored effect volume has to reach the audio source too, not only the getter.
    EXPECT_FLOAT_EQ(Effects()->volume(), 0.7f);
}

TEST_F(SoundManagerTest, MalformedStoredSettingFallsBackToDefaultsWithALogLine) {
    PlayerPrefs::SetString("SETTING", "{\"MusicEnabled\":fal");
    // Starts before the manager is made, so the error is caught whether the text is read at
    // creation or at the first getter.
    engine::LogCapture log;
    Make();
    EXPECT_TRUE(manager->MusicEnabled());
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "[SOUND]"));
    // The bad text is replaced by a good record on the next save.
    manager->SaveData();
    // The text is compared as a whole, so the order of the keys and the way numbers are written
    // (1.0, not 1) are part of what is checked.
    EXPECT_EQ(
        PlayerPrefs::GetString("SETTING"),
        R"({"MusicEnabled":true,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":1.0,"SoundVolume":1.0})");
}

TEST_F(SoundManagerTest, VolumesAreClampedAndApplyToTheirSource) {
    Make();
    struct Case {
        float set, stored;
    };
    // One value above the range, one below and one inside: 1.5 becomes 1.0, -0.2 becomes 0.0 and
    // 0.3 stays. The setter must update the record and the source together, with no frame run in
    // between.
    for (const Case c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.3f, 0.3f}}) {
        manager->SetMusicVolume(c.set);
        manager->SetVolumeSound(c.set);
        EXPECT_FLOAT_EQ(manager->MusicVolume(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(manager->SettingS().MusicVolume, c.stored) << c.set;
        EXPECT_FLOAT_EQ(manager->VolumeSound(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(Music()->volume(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(Effects()->volume(), c.stored) << c.set;
    }
}

TEST_F(SoundManagerTest, SettingsAreWrittenOnPauseFocusLossAndQuit) {
    Make();
    manager->SetSoundEnabled(false);
    manager->SetMusicVolume(0.5f);
    // Gaining focus is no reason to write, so the key is still absent after both changes.
    engine::Runtime::BroadcastApplicationFocus(true);
    EXPECT_FALSE(PlayerPrefs::HasKey("SETTING"));

    const char* expected =
        R"({"MusicEnabled":true,"SoundEnabled":false,"VibrateEnabled":true,"MusicVolume":0.5,"SoundVolume":1.0})";
    // The store is emptied on disk before each way, so a record left by the previous one cannot
    // make the next one pass. The manager keeps its settings in memory, which is why the same text
    // is expected three times.
    for (int way = 0; way < 3; ++way) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
        if (way == 0) engine::Runtime::BroadcastApplicationPause(true);
        if (way == 1) engine::Runtime::BroadcastApplicationFocus(false);
        if (way == 2) engine::Runtime::BroadcastApplicationQuit();
        PlayerPrefs::Reload();  // what is on disk
        EXPECT_EQ(PlayerPrefs::GetString("SETTING"), expected) << way;
    }
}

TEST_F(SoundManagerTest, PlayMusicFadesOutTheOldTrackThenFadesTheNewOneIn) {
    Make();
    manager->PlayMusic(trackA, 0.5f, true, 0.5f);
    Frames(120);
    ASSERT_EQ(Music()->clip, trackA);
    ASSERT_TRUE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume(), 0.5f);

    manager->PlayMusic(trackB, 0.25f, true, 0.5f);
    // 1.6 seconds cover the half second of fading out and the rise of the new track, with some
    // frames to spare at the final level.
    std::vector<float> volumes = Record(1.6f);
    // Down from where it was (never up first) to silence, then up to the new track's level.
    const auto quietest = std::min_element(volumes.begin(), volumes.end());
    EXPECT_LT(*quietest, 0.02f);
    EXPECT_LE(*std::max_element(volumes.begin(), quietest), 0.5f + 1e-6f);
    // Read backwards from the quietest frame to the first, the volumes must not fall, which means
    // that forwards they never rise. The + 1 is needed because a reverse iterator refers to the
    // element before its base. Equal neighbours count as sorted, so level stretches are allowed.
    EXPECT_TRUE(std::is_sorted(std::make_reverse_iterator(quietest + 1), volumes.rend()));
    EXPECT_TRUE(std::is_sorted(quietest, volumes.end()));
    // The index of the quietest frame gives its time: frame 30 is 0.5 seconds, and the tolerance
    // allows about three frames either way.
    EXPECT_NEAR((quietest - volumes.begin()) / 60.0f, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(volumes.back(), 0.25f);
    EXPECT_EQ(Music()->clip, trackB);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_EQ(AudioSystem::playLog().back().clip, trackB->name());
}

TEST_F(SoundManagerTest, SecondTrackWithinTheCrossFadeReplacesThePendingOne) {
    Make();
    manager->PlayMusic(trackA, 0.5f, true, 0.5f);
    // 12 frames are 0.2 seconds, well inside the half second before the first track would start.
    // It must therefore never be played, as its count of 0 shows.
    Frames(12);
    manager->PlayMusic(trackB, 0.5f, true, 0.5f);
    Frames(120);
    EXPECT_EQ(Music()->clip, trackB);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_EQ(AudioSystem::CountPlays(trackA->name()), 0);
    EXPECT_EQ(AudioSystem::CountPlays(trackB->name()), 1);
    EXPECT_FLOAT_EQ(Music()->volume(), 0.5f);
}

TEST_F(SoundManagerTest, AFadeStartedFromAnInstantFadesCompletionIsTheOneThatRuns) {
    Make();
    manager->PlayMusic(trackA, 1.0f, true, 0.0f);
    // A fade of zero seconds completes inside the call, so its callback starts the second fade
    // while the first call is still on the stack. The manager must keep hold of that inner fade,
    // or StopMusic below could not end it.
    manager->Fade(Music(), 1.0f, 0.0f, 0.0f, [this] { manager->Fade(Music(), 0.0f, 1.0f, 1.0f, nullptr); });
    Frames(6);
    // Stopping replaces the chained fade-in; nothing may keep raising the volume afterwards.
    manager->StopMusic(0.1f, nullptr);
    // 90 frames are 1.5 seconds, longer than the one-second fade-in. Had it survived the stop, it
    // would have brought the volume back up by now.
    Frames(90);
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume(), 0.0f);
}

TEST_F(SoundManagerTest, PlayMusicWithoutFadeStartsAtOnce) {
    Make();
    manager->SetMusicVolume(0.8f);
    manager->PlayMusic(trackA, 0.5f, true, 0.0f);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_TRUE(Music()->loop);
    // The track's own level is multiplied by the music volume: 0.5 * 0.8 = 0.4. No frame has run,
    // so the source is set up within the call.
    EXPECT_FLOAT_EQ(Music()->volume(), 0.4f);
}

TEST_F(SoundManagerTest, TurningMusicOffFadesItOutAndOnRestartsTheSameClip) {
    Make();
    manager->PlayMusic(trackA, 0.25f, true, 0.5f);
    Frames(120);
    ASSERT_TRUE(Music()->isPlaying());

    manager->SetMusicEnabled(false);
    // 54 frames leave the music still sounding and 12 more end it, which places the end of the
    // fade near one second. The fade must start from the current 0.25, as a start from full volume
    // would be heard as a jump.
    const std::vector<float> off = Record(0.9f);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_LE(*std::max_element(off.begin(), off.end()), 0.25f + 1e-6f);
    Frames(12);
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_FALSE(manager->MusicEnabled());

    manager->SetMusicEnabled(true);
    Frames(100);
    EXPECT_EQ(Music()->clip, trackA);
    EXPECT_TRUE(Music()->isPlaying());
    // The restart settles at 0.5 and not at the 0.25 the track was first requested with.
    EXPECT_FLOAT_EQ(Music()->volume(), 0.5f);
    // One play from the request and one from switching back on: the restart is logged as a play of
    // its own.
    EXPECT_EQ(AudioSystem::CountPlays(trackA->name()), 2);

    // Setting the same value again changes nothing.
    manager->SetMusicEnabled(true);
    Frames(60);
    EXPECT_EQ(AudioSystem::CountPlays(trackA->name()), 2);
}

// While music is off the source still takes the clip without playing it. That way switching music
// on has a track to start, with no second request from the caller.
TEST_F(SoundManagerTest, MusicRequestedWhileOffOnlyTakesTheClip) {
    PlayerPrefs::SetString("SETTING", R"({"MusicEnabled":false})");
    Make();
    manager->PlayMusic(trackB, 0.25f, true, 0.5f);
    Frames(120);
    EXPECT_EQ(Music()->clip, trackB);
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_EQ(AudioSystem::CountPlays(trackB->name()), 0);

    manager->SetMusicEnabled(true);
    Frames(120);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_EQ(Music()->clip, trackB);
}

TEST_F(SoundManagerTest, StopMusicCallsBackOnceWhenStopped) {
    Make();
    manager->PlayMusic(trackA, 0.5f, true, 0.0f);
    int calls = 0;
    manager->StopMusic(0.5f, [&] { ++calls; });
    // The fade lasts half a second, or 30 frames: after 20 the callback must still be waiting,
    // after 40 it has run once.
    Frames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Music()->isPlaying());
    Frames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Music()->isPlaying());

    // With no fade time the callback runs before StopMusic returns, even though the music has
    // already stopped.
    manager->StopMusic(0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(SoundManagerTest, EffectsPlayOnceAtTheirScaleTimesTheEffectVolume) {
    Make();
    manager->SetVolumeSound(0.5f);
    manager->PlaySound(coin, 0.8f);
    manager->PlaySound(coin, 0.8f);
    ASSERT_EQ(AudioSystem::CountPlays("Coin"), 2);
    const auto& last = AudioSystem::playLog().back();
    EXPECT_TRUE(last.oneShot);
    // The scale of the request times the effect volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(last.volume, 0.4f);
    manager->SoundButton();
    EXPECT_EQ(AudioSystem::CountPlays("Click"), 1);
}

TEST_F(SoundManagerTest, SoundOffPlaysNoEffectAndLeavesMusicAlone) {
    Make();
    manager->PlayMusic(trackA, 0.5f, true, 0.0f);
    manager->SetSoundEnabled(false);
    manager->PlaySound(coin, 1.0f);
    manager->SoundButton();
    Frames(30);
    EXPECT_EQ(AudioSystem::CountPlays("Coin"), 0);
    EXPECT_EQ(AudioSystem::CountPlays("Click"), 0);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume(), 0.5f);
}

// The clip's name brings an error line, but that is a report only and the sound is played all the
// same.
TEST_F(SoundManagerTest, WalkClipIsReportedButStillPlays) {
    Make();
    auto walk = std::make_shared<engine::AudioClip>("Walk", "Walk.wav", 0.2f, 22050, 1);
    engine::LogCapture log;
    manager->PlaySound(walk, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "Check Sound Walk"));
    EXPECT_EQ(AudioSystem::CountPlays("Walk"), 1);
}

TEST_F(SoundManagerTest, MissingSourcesOrClipsMakeEveryRequestANoOp) {
    // Added directly and not through Create, this manager has no audio sources to work with.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<SoundManager>();
    bare->PlayMusic(trackA, 1.0f, true, 0.5f);
    bare->PlaySound(coin, 1.0f);
    bare->SoundButton();
    int calls = 0;
    bare->StopMusic(1.0f, [&] { ++calls; });
    // The callback has to run even with nothing to stop, and at once, or a caller waiting for it
    // would never go on.
    EXPECT_EQ(calls, 1);
    Frames(60);
    EXPECT_TRUE(AudioSystem::playLog().empty());

    // The bare manager is gone before Make builds the next one, so the second half runs against a
    // manager that has its sources but is given null clips.
    engine::Object::Destroy(bare->gameObject());
    Frames(1);
    Make();
    manager->PlayMusic(nullptr, 1.0f, true, 0.5f);
    manager->PlaySound(nullptr, 1.0f);
    Frames(60);
    EXPECT_TRUE(AudioSystem::playLog().empty());
}

TEST_F(SoundManagerTest, ManagerMadeFromItsTemplateUsesItsOwnSources) {
    PlayerPrefs::SetString("SETTING", R"({"SoundVolume":0.6})");
    auto tmpl = SoundManager::CreateTemplate(SoundCatalog::Get("Click"));
    engine::GameObject* copy = engine::Instantiate(tmpl.get());
    // Instantiating the template is enough to register the copy as the instance. Storing it in the
    // fixture's field makes Music and Effects work here as well.
    manager = SoundManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject(), copy);
    ASSERT_TRUE(Music() && Effects());
    // The sources must be children of the copy. References still pointing into the template would
    // play through objects that are not part of the scene.
    EXPECT_EQ(Music()->gameObject()->transform()->parent(), copy->transform());
    EXPECT_EQ(Effects()->gameObject()->transform()->parent(), copy->transform());
    EXPECT_TRUE(Music()->loop);
    EXPECT_FLOAT_EQ(Effects()->volume(), 0.6f);
    manager->SoundButton();
    EXPECT_EQ(AudioSystem::CountPlays("Click"), 1);
}

TEST_F(SoundManagerTest, VibrateFollowsItsSwitch) {
    Make();
    engine::LogCapture log;
    manager->Vibrate();
    // The log line is the only trace of a vibration the test can see, so the count staying at 1
    // shows that the switch was obeyed.
    EXPECT_EQ(log.Count("Vibrate"), 1);
    manager->SetVibrateEnabled(false);
    manager->Vibrate();
    EXPECT_EQ(log.Count("Vibrate"), 1);
}

TEST_F(SoundManagerTest, DestroyedManagerStopsItsFadeWithoutCallingBack) {
    Make();
    manager->PlayMusic(trackA, 0.5f, true, 0.0f);
    int calls = 0;
    manager->StopMusic(1.0f, [&] { ++calls; });
    // Ten frames into a fade of 60 the manager goes away. The two seconds that follow run well
    // past the moment the callback would have been due.
    Frames(10);
    engine::Object::Destroy(manager->gameObject());
    Frames(120);
    EXPECT_EQ(calls, 0);
    // The manager pointer is stale from here on, so only the static question can be asked.
    EXPECT_FALSE(SoundManager::HasInstance());
}

}  // namespace
