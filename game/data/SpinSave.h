#pragma once
#include <nlohmann/json.hpp>
#include <string>

// Lucky-wheel state kept in the player record: when the last free spin was taken.
class SpinSave {
public:
    std::string str_timeStart;

    // A new record starts its wait now.
    static SpinSave CreateNew();
    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::json& value, SpinSave& out, std::string_view context);
};
