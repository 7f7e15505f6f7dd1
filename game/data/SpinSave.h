#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "game/data/SaveDate.h"

template <class T>
class RecordFields;

// Lucky-wheel state kept in the player record: when the last free spin was taken.
class SpinSave {
  public:
    static constexpr int TIME_COUNT_DOWN = 1800;

    std::string str_timeStart;

    std::optional<SaveDate::TimePoint> DateStart() const { return SaveDate::Parse(str_timeStart); }
    // When the next free spin is available by the clock rule (TrustedDate): never more than 30 minutes
    // from now; an unreadable start counts as long past.
    SaveDate::TimePoint TimeGetReward() const;
    // Whole seconds until then, 0 to 1800.
    long long SecondsLeft() const;
    bool CanGetFree() const { return SecondsLeft() == 0; }
    void SetTimeStart() { str_timeStart = SaveDate::Format(SaveDate::Now()); }
    // A start far after the clock (set ahead, then corrected) is stored as now; true when it was.
    bool TrustClock();

    // A new record starts its wait now.
    static SpinSave CreateNew();
    static const RecordFields<SpinSave>& Fields();
    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::json& value, SpinSave& out, std::string_view context);
};
