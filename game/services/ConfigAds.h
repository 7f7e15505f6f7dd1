#pragma once
#include <string>
#include <string_view>

// The remote advertisement settings.
struct ConfigAds {
    bool TurnAdsTutorial = true;
    bool TurnAdsStartGame = true;
    bool TurnAdsEndGame = true;
    bool TurnAdsAOA = true;
    float TimeCapping = 25;
    float TimeClearRoom = 30;
    bool TurnAdsInGame = true;
    bool TurnNativeInGame = true;
    bool TurnOnInter = true;
    bool TurnOnReward = true;
    bool TurnOnBanner = true;
    bool TurnOnNative = true;

    std::string ToJson() const;
    // Missing keys keep their defaults; bad values are logged and keep theirs; bad text gives defaults.
    static ConfigAds FromJson(std::string_view text);
    static ConfigAds FromJson(std::string_view text, bool& valid);
};
