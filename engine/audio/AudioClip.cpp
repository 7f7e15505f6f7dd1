/*
 * Finds sound files under an asset root and reads their length, sample rate and channel count,
 * keeping no samples. Load checks the relative path, looks in a process-wide cache and on a miss
 * hands the resolved file to FromFile, which picks a reader by extension. A failure gives a logged
 * warning and a null pointer. The root override and the cache are statics without a lock, so
 * callers must stay on one thread.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

struct ClipInfo {
    float length = 0;
    int frequency = 0;
    int channels = 0;
};

// Lets SDL load the whole file just to learn its byte count. 176,400 bytes of 16-bit stereo at
// 44,100 Hz are 4 bytes a frame, so 44,100 frames or one second.
std::optional<ClipInfo> ReadWav(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes) == nullptr) return std::nullopt;
    SDL_FreeWAV(buffer);
    int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (spec.freq <= 0 || frameBytes <= 0) return std::nullopt;
    return ClipInfo{
        static_cast<float>(bytes) / static_cast<float>(frameBytes) / static_cast<float>(spec.freq), spec.freq,
        spec.channels};
}

uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The Vorbis identification header gives the rate; the last page's granule position the length.
std::optional<ClipInfo> ReadOgg(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = FileUtil::ReadAll(file);
    if (!bytes) return std::nullopt;
    const std::vector<unsigned char> data(bytes->begin(), bytes->end());
    // 58 bytes are the smallest possible start: a 27-byte page header, one segment entry and the
    // 30-byte identification packet.
    if (data.size() < 58 || std::memcmp(data.data(), "OggS", 4) != 0) return std::nullopt;
    // Byte 26 counts the one-byte segment entries after the header, so with one entry the packet
    // starts at 28.
    size_t segments = data[26];
    size_t packet = 27 + segments;
    if (packet + 16 > data.size() || data[packet] != 1 || std::memcmp(&data[packet + 1], "vorbis", 6) != 0)
        return std::nullopt;
    int channels = data[packet + 11];
    int rate = static_cast<int>(Le32(&data[packet + 12]));
    if (rate <= 0) return std::nullopt;
    // Searches backwards, so the first hit is the last page. Starting at size - 15 keeps the
    // granule's last byte, i + 13, inside the data.
    for (size_t i = data.size() - 14; i-- > 0;) {
        if (std::memcmp(&data[i], "OggS", 4) != 0) continue;
        uint64_t granule = 0;
        // Little-endian, hence from the high byte down: 88,200 at 44,100 Hz gives 2 seconds.
        for (int b = 7; b >= 0; --b) granule = (granule << 8) | data[i + 6 + static_cast<size_t>(b)];
        return ClipInfo{static_cast<float>(granule) / static_cast<float>(rate), rate, channels};
    }
    return std::nullopt;
}

// Compares whole path parts, so "a..b" passes while "a/../b" is refused.
bool SafeRelative(const std::filesystem::path& p) {
    if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, float length, int frequency, int channels)
    : clipName(std::move(name)),
      filePath(std::move(file)),
      seconds(length),
      rate(frequency),
      channelCount(channels) {}

std::filesystem::path AudioClip::assetRoot() {
    return RootOverride().empty() ? Resources::AssetRoot() : RootOverride();
}

// An empty path brings back the default root.
void AudioClip::SetAssetRoot(const std::filesystem::path& root) { RootOverride() = root; }

void AudioClip::ClearCache() { Cache().clear(); }

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Debug::LogWarning("[Audio] clip not found: " + file.string());
        return nullptr;
    }
    std::string ext = file.extension().string();
    // Lets ".OGG" match; any extension other than .ogg goes to the WAV reader.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::optional<ClipInfo> info = ext == ".ogg" ? ReadOgg(file) : ReadWav(file);
    if (!info) {
        Debug::LogWarning("[Audio] unreadable clip: " + file.string());
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), file, info->length, info->frequency,
                                       info->channels);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    std::filesystem::path rel(path);
    if (!SafeRelative(rel)) {
        Debug::LogWarning("[Audio] refused clip path: " + std::string(path));
        return nullptr;
    }
    std::filesystem::path file = assetRoot() / rel;
    // Holds the root, so changing it cannot return another root's clip. Taken before an extension
    // is added, so "hit" and "hit.wav" are separate entries.
    std::string key = file.generic_string();
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::error_code ec;
    if (!rel.has_extension()) {
        // With both files present, .wav wins.
        for (const char* ext : {".wav", ".ogg"}) {
            std::filesystem::path candidate = file;
            candidate += ext;
            if (std::filesystem::is_regular_file(candidate, ec)) {
                file = candidate;
                break;
            }
        }
    }
    auto clip = FromFile(file);
    // Failures are not cached, so a file added later is found.
    if (clip) Cache()[key] = clip;
    return clip;
}

}  // namespace engine
