#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

template <class T>
class RecordFields;

// Daily-reward claims kept in the player record: day indexes 0..6 in claim order.
class SaveDailyReward {
  public:
    std::vector<int> dayClaim;

    static const RecordFields<SaveDailyReward>& Fields();
    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::json& value, SaveDailyReward& out, std::string_view context);
};
