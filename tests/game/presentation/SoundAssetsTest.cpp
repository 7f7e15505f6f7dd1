/*
 * Checks the shipped sound files against sounds.json, mostly without the engine. The fixture loads
 * the index into a list of clips, and small readers turn WAV or Ogg files into one common sample
 * structure on which format, length, loudness and loop seams are measured. One test goes through
 * the engine's own loader instead. A new or regenerated clip has to agree with both its index
 * entry and the limits here.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

namespace fs = std::filesystem;

// Built once on the first call from a path fixed at compile time, so the result does not depend on
// the working directory if that path is absolute.
const fs::path& SoundsDir() {
    static const fs::path dir = fs::path(PARAPET_SOURCE_DIR) / "assets" / "Sounds";
    return dir;
}

// Holds decoded audio from either file type. With more than one channel the samples are
// interleaved, and channels == 0 means that reading failed.
struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int format = 0;
    std::vector<int16_t> samples;
};

// The caller must make sure that at + 4 bytes lie inside the buffer. Copying avoids an unaligned
// read, and the bytes are taken in host order, which matches the file on a little-endian machine.
uint32_t U32(const std::vector<char>& b, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
uint16_t U16(const std::vector<char>& b, size_t at) {
    uint16_t v = 0;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

// Reads a little-endian RIFF/WAVE file; an unreadable one comes back with channels == 0.
Wav ReadWav(const fs::path& path) {
    // A file that cannot be opened leaves the buffer empty, which the size check below turns into
    // the unreadable result.
    std::ifstream in(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav w;
    if (b.size() < 12 || std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 8, 4) != "WAVE")
        return w;
    // Walks the chunks in whatever order they come. Each has a four-byte id and a four-byte size
    // before its body, so at least 8 bytes must remain.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.data() + at, 4);
        const size_t size = U32(b, at + 4);
        const size_t body = at + 8;
        // A chunk that claims more bytes than are left discards everything, even a format already
        // read, so that a truncated file counts as unreadable.
        if (body + size > b.size()) return Wav{};
        // The last field read ends at byte 16 of the body, hence the minimum size.
        if (id == "fmt " && size >= 16) {
            w.format = U16(b, body);
            w.channels = U16(b, body + 2);
            w.rate = static_cast<int>(U32(b, body + 4));
            w.bits = U16(b, body + 14);
        } else if (id == "data") {
            // Half the byte count, rounded down: a 5-byte body gives 2 samples and its last byte
            // is dropped.
            w.samples.resize(size / 2);
            std::memcpy(w.samples.data(), b.data() + body, w.samples.size() * 2);
        }
        // RIFF pads odd-sized chunks to an even length. A size of 5 moves on by 6 bytes from the
        // body; without the extra one the next header would be read one byte off.
        at = body + size + (size & 1);
    }
    return w;
}

// Decodes an Ogg Vorbis file to 16-bit samples; an unreadable one comes back with channels == 0.
Wav ReadOgg(const fs::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return Wav{};
    Wav w;
    const vorbis_info* info = ov_info(&file, -1);
    w.channels = info->channels;
    w.rate = static_cast<int>(info->rate);
    // Set to match what ov_read is asked for below, not read from the file.
    w.bits = 16;
    w.format = 1;
    char buffer[8192];
    int section = 0;
    // Asks for little-endian, 2-byte, signed samples. The result is a byte count that varies from
    // call to call; 0 at the end and a negative error both stop the loop, so damage part way
    // through yields fewer samples, not channels == 0.
    for (long n; (n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
        const size_t at = w.samples.size();
        w.samples.resize(at + static_cast<size_t>(n) / 2);
        std::memcpy(w.samples.data() + at, buffer, static_cast<size_t>(n));
    }
    ov_clear(&file);
    return w;
}

// The clip as the game ships it, WAV or Ogg.
Wav ReadClip(const fs::path& path) { return path.extension() == ".ogg" ? ReadOgg(path) : ReadWav(path); }

// Returns int because the magnitude of -32768 is 32768, one more than int16_t can hold. No samples
// give 0.
int Peak(const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

// Scaled so that full level is 1.0: samples that are all 16384 give 0.5. The divisor is at least
// 1, so an empty list gives 0 and not a division by zero.
double Rms(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / std::max<size_t>(s.size(), 1)) / 32768.0;
}

nlohmann::json Index() {
    std::ifstream in(SoundsDir() / "sounds.json");
    // With exceptions switched off, bad or missing input gives a discarded value, which is not an
    // object and so fails the check in SetUp.
    return nlohmann::json::parse(in, nullptr, false);
}

class SoundAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        index = Index();
        ASSERT_TRUE(index.is_object()) << "sounds.json is missing or malformed";
        for (const auto& clip : index["clips"]) clips.push_back(clip);
    }
    nlohmann::json index;
    std::vector<nlohmann::json> clips;
};

TEST_F(SoundAssets, IndexNamesEveryClipTheGameNeeds) {
    std::set<std::string> names;
    // The insertion reports false for a name already present, so duplicates in the index fail
    // here.
    for (const auto& c : clips) EXPECT_TRUE(names.insert(c["name"].get<std::string>()).second) << c["name"];
    for (const char* needed :
         {"Click",         "Coin",         "Gem",          "PowerUp",      "PowerDown", "Hit_weapon00",
          "Hit_weapon01",  "Hit_weapon02", "Hit_weapon03", "Hit_weapon04", "EnemyDie",  "Key",
          "PrincessHappy", "Teleport",     "Jump",         "Door",         "Victory",   "Defeat",
          "WheelTick",     "Bell",         "Kick",         "Fall",         "Laugh",     "Landing",
          "RoomOpen",      "ItemPickup",   "WeaponPickup"})
        EXPECT_TRUE(names.count(needed)) << needed;
    // A clip named "Walk" is reported as an error whenever it plays.
    EXPECT_FALSE(names.count("Walk"));
    // The targets are looked up among clip names only, so an alias or role must lead straight to a
    // clip and not to another alias.
    for (const char* map : {"aliases", "roles"}) {
        ASSERT_TRUE(index[map].is_object()) << map;
        for (const auto& [key, name] : index[map].items())
            EXPECT_TRUE(names.count(name.get<std::string>())) << key;
    }
    for (const char* group : {"home", "game"}) {
        ASSERT_EQ(index["music"][group].size(), 2u) << group;
        for (const auto& name : index["music"][group])
            EXPECT_TRUE(names.count(name.get<std::string>())) << name;
    }
}

TEST_F(SoundAssets, EveryFileIsMono16BitAtTheIndexRateAndLength) {
    const int rate = index["sampleRate"].get<int>();
    EXPECT_EQ(rate, 22050);
    for (const auto& c : clips) {
        const std::string file = c["file"].get<std::string>();
        SCOPED_TRACE(file);
        const Wav w = ReadClip(SoundsDir() / file);
        // Later checks mean nothing for an unreadable file, so this one ends the test.
        ASSERT_EQ(w.channels, 1);
        // ReadOgg fills in format and bits itself, so these two checks can only fail for a WAV
        // file.
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.rate, rate);
        // Dividing the sample count by the rate gives seconds only because the clip is mono. The
        // tolerance is about 44 samples at 22050 Hz.
        EXPECT_NEAR(static_cast<double>(w.samples.size()) / rate, c["seconds"].get<double>(), 0.002);
    }
}

TEST_F(SoundAssets, LevelsLeaveHeadroomAndMusicSitsUnderTheEffects) {
    // -1 dBFS as generated; a lossy decode overshoots peaks by a fraction of a dB, still short of clipping.
    auto ceiling = [](const std::string& file) {
        const double db = fs::path(file).extension() == ".ogg" ? -0.5 : -1.0;
        // Turns decibels into a sample value and adds 1 for rounding: -1 dB gives 29203 + 1 =
        // 29204, and -0.5 dB gives 30934 + 1 = 30935.
        return static_cast<int>(32767 * std::pow(10.0, db / 20.0)) + 1;
    };
    int loudestMusic = 0;
    double musicRms = 0;
    double effectRms = 0;
    int effects = 0;
    for (const auto& c : clips) {
        SCOPED_TRACE(c["file"].get<std::string>());
        const Wav w = ReadClip(SoundsDir() / c["file"].get<std::string>());
        ASSERT_FALSE(w.samples.empty());
        EXPECT_LE(Peak(w.samples), ceiling(c["file"].get<std::string>()));
        EXPECT_GT(Peak(w.samples), 3000) << "practically silent";
        if (c["type"] == "music") {
            // Music is judged by its loudest track, effects by their average, so one loud track is
            // enough to fail while one quiet effect may pass.
            loudestMusic = std::max(loudestMusic, Peak(w.samples));
            musicRms = std::max(musicRms, Rms(w.samples));
        } else {
            effectRms += Rms(w.samples);
            ++effects;
            // Effects start and end at rest, so they do not click.
            EXPECT_LT(std::abs(w.samples.front()), 330);
            EXPECT_LT(std::abs(w.samples.back()), 330);
        }
    }
    // The limit of -3 dB comes to 23197.
    EXPECT_LE(loudestMusic, static_cast<int>(32767 * std::pow(10.0, -3.0 / 20.0)));
    ASSERT_GT(effects, 0);
    EXPECT_LT(musicRms, 0.2);
    EXPECT_GT(effectRms / effects, 0.05);
}

TEST_F(SoundAssets, MusicLoopsWithoutAClick) {
    int tracks = 0;
    for (const auto& c : clips) {
        if (c["type"] != "music") continue;
        ++tracks;
        SCOPED_TRACE(c["file"].get<std::string>());
        EXPECT_TRUE(c["loop"].get<bool>());
        const Wav w = ReadClip(SoundsDir() / c["file"].get<std::string>());
        const double seconds = static_cast<double>(w.samples.size()) / w.rate;
        EXPECT_GE(seconds, 30.0);
        EXPECT_LE(seconds, 60.0);
        // The step from the last sample back to the first is no larger than the steps around it.
        int largestNearby = 0;
        const size_t n = w.samples.size();
        // Looks at 511 steps at each end, about 23 ms of sound at 22050 Hz. The first pass
        // compares samples 1 and 0 at the start, and n-1 and n-2 at the end.
        for (size_t i = 0; i + 1 < 512; ++i) {
            largestNearby = std::max(largestNearby, std::abs(w.samples[i + 1] - w.samples[i]));
            largestNearby = std::max(largestNearby, std::abs(w.samples[n - 1 - i] - w.samples[n - 2 - i]));
        }
        // If the largest step nearby is 900, a seam from 400 to -300 passes with 700, while one of
        // 1000 would fail.
        EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), largestNearby);
    }
    // Guards against the loop passing because no clip had the type "music".
    EXPECT_EQ(tracks, 4);
}

// Every clip the index names is shipped in a form the engine reads, music and long effects as Ogg.
TEST_F(SoundAssets, EveryClipShipsInAFormTheEngineReads) {
    for (const auto& c : clips) {
        const fs::path file = SoundsDir() / c["file"].get<std::string>();
        SCOPED_TRACE(file.string());
        auto clip = engine::AudioClip::FromFile(file);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->length(), c["seconds"].get<double>(), 0.01);
        // Music is Ogg at any length. An effect of exactly 1.5 s stays WAV, and one of 1.6 s must
        // be Ogg.
        const bool compressed = c["type"] == "music" || c["seconds"].get<double>() > 1.5;
        EXPECT_EQ(file.extension(), compressed ? ".ogg" : ".wav");
    }
}

TEST_F(SoundAssets, FolderStaysSmall) {
    uintmax_t total = 0;
    // Counts whatever lies directly in the folder, sounds.json included, against a limit of
    // 2097152 bytes.
    for (const auto& entry : fs::directory_iterator(SoundsDir())) total += entry.file_size();
    EXPECT_LT(total, 2u * 1024 * 1024);
}

}  // namespace
