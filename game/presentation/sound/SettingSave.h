#pragma once
#include <string>
#include <string_view>

// The player's audio settings, stored as one JSON text under the stored setting "SETTING".
class SettingSave {
  public:
    bool MusicEnabled = true;
    bool SoundEnabled = true;
    bool VibrateEnabled = true;
    float MusicVolume = 1.0f;
    float SoundVolume = 1.0f;

    // {"MusicEnabled":true,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":1.0,"SoundVolume":1.0}
    std::string ToJson() const;
    // Missing keys keep their defaults; text that is not a JSON object gives the defaults, logged.
    static SettingSave FromJson(std::string_view text);

    static float Clamp01(float value);
};
