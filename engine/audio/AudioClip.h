#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound file (WAV or OGG) from the assets folder. Clips are cached by path; the decoded samples are
// loaded by the audio backend on first play, so clips work the same with or without a device.
class AudioClip {
  public:
    // "Sounds/coin" or "Sounds/coin.wav", relative to Resources' asset root. Absolute paths and ".." are
    // refused; a missing or unreadable file gives null and a log line.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // A clip for a file anywhere (tests, tools); not cached.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);
    static void ClearCache();
    // The folder Load reads from: Resources' asset root unless overridden (an empty path clears it).
    static std::filesystem::path assetRoot();
    static void SetAssetRoot(const std::filesystem::path& root);

    const std::string& name() const { return clipName; }
    const std::filesystem::path& file() const { return filePath; }
    float length() const { return seconds; }
    int frequency() const { return rate; }
    int channels() const { return channelCount; }

    AudioClip(std::string name, std::filesystem::path file, float length, int frequency, int channels);

  private:
    std::string clipName;
    std::filesystem::path filePath;
    float seconds = 0;
    int rate = 0;
    int channelCount = 0;
};

}  // namespace engine
