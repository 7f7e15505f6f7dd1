/*
 * Converts the advertisement settings to and from JSON text. Reading starts from a
 * default-constructed record and overwrites only the fields that ConfigJson accepts, so partial
 * text yields a usable record. The key strings must stay the same in ToJson and FromJson, or a
 * saved value would silently fall back to its default.
 */
#include "game/services/ConfigAds.h"

#include <nlohmann/json.hpp>

#include "game/services/ConfigJson.h"

std::string ConfigAds::ToJson() const {
    // ordered_json writes keys in insertion order; the plain json type would sort them.
    nlohmann::ordered_json j;
    j["TurnAdsTutorial"] = TurnAdsTutorial;
    j["TurnAdsStartGame"] = TurnAdsStartGame;
    j["TurnAdsEndGame"] = TurnAdsEndGame;
    j["TurnAdsAOA"] = TurnAdsAOA;
    j["TimeCapping"] = TimeCapping;
    j["TimeClearRoom"] = TimeClearRoom;
    j["TurnAdsInGame"] = TurnAdsInGame;
    j["TurnNativeInGame"] = TurnNativeInGame;
    j["TurnOnInter"] = TurnOnInter;
    j["TurnOnReward"] = TurnOnReward;
    j["TurnOnBanner"] = TurnOnBanner;
    j["TurnOnNative"] = TurnOnNative;
    return j.dump();
}

ConfigAds ConfigAds::FromJson(std::string_view text) {
    bool valid = false;
    return FromJson(text, valid);
}

ConfigAds ConfigAds::FromJson(std::string_view text, bool& valid) {
    ConfigAds c;
    auto obj = ConfigJson::ParseObject(text, "config_ads");
    // Reports only that the text was a JSON object. {"TimeCapping":"x"} is still valid and leaves
    // TimeCapping at 25, while [] is not valid.
    valid = obj.has_value();
    if (!obj) return c;
    const char* what = "config_ads";
    ConfigJson::Read(*obj, "TurnAdsTutorial", c.TurnAdsTutorial, what);
    ConfigJson::Read(*obj, "TurnAdsStartGame", c.TurnAdsStartGame, what);
    ConfigJson::Read(*obj, "TurnAdsEndGame", c.TurnAdsEndGame, what);
    ConfigJson::Read(*obj, "TurnAdsAOA", c.TurnAdsAOA, what);
    ConfigJson::Read(*obj, "TimeCapping", c.TimeCapping, what);
    ConfigJson::Read(*obj, "TimeClearRoom", c.TimeClearRoom, what);
    ConfigJson::Read(*obj, "TurnAdsInGame", c.TurnAdsInGame, what);
    ConfigJson::Read(*obj, "TurnNativeInGame", c.TurnNativeInGame, what);
    ConfigJson::Read(*obj, "TurnOnInter", c.TurnOnInter, what);
    ConfigJson::Read(*obj, "TurnOnReward", c.TurnOnReward, what);
    ConfigJson::Read(*obj, "TurnOnBanner", c.TurnOnBanner, what);
    ConfigJson::Read(*obj, "TurnOnNative", c.TurnOnNative, what);
    return c;
}
