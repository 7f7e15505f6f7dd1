#pragma once
#include <string>
#include <string_view>

// The remote rating-prompt settings.
struct ConfigRate {
    int LevelStartRate = 1;
    int LoopRate = 5;

    std::string ToJson() const;
    // As ConfigAds::FromJson; a LoopRate below 1 is refused (it is a period).
    static ConfigRate FromJson(std::string_view text);
    static ConfigRate FromJson(std::string_view text, bool& valid);
};
