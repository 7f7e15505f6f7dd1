/*
 * Turns one stored text date into the wait for a free spin: the seconds left come from that date
 * and the clock, and the reward time from the seconds left. One field table serves both directions
 * of JSON.
 */
#include "game/data/SpinSave.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/data/RecordFields.h"
#include "game/data/SaveDate.h"
#include "game/data/TrustedDate.h"

SpinSave SpinSave::CreateNew() {
    SpinSave save;
    save.str_timeStart = SaveDate::Format(SaveDate::Now());
    return save;
}

long long SpinSave::SecondsLeft() const {
    const auto start = DateStart();
    if (!start) return 0;
    // A start 600 seconds ago leaves 1200, and a start 100 seconds ahead of the clock counts as
    // now and leaves 1800.
    return TrustedDate::Left(SaveDate::Seconds(*start), SaveDate::Seconds(SaveDate::Now()), TIME_COUNT_DOWN);
}

SaveDate::TimePoint SpinSave::TimeGetReward() const {
    return engine::Clock::FromSeconds(SaveDate::Seconds(SaveDate::Now()) + SecondsLeft());
}

bool SpinSave::TrustClock() {
    const auto start = DateStart();
    const SaveDate::TimePoint now = SaveDate::Now();
    // A start exactly 1800 seconds ahead is kept; from 1801 on it is replaced.
    if (!start ||
        !TrustedDate::PulledBack(SaveDate::Seconds(*start), SaveDate::Seconds(now), TIME_COUNT_DOWN))
        return false;
    engine::Debug::Log("[DATA] SpinSave: the last free spin lies after the clock; its wait starts now");
    str_timeStart = SaveDate::Format(now);
    return true;
}

const RecordFields<SpinSave>& SpinSave::Fields() {
    static const RecordFields<SpinSave> fields =
        RecordFields<SpinSave>().Add("str_timeStart", &SpinSave::str_timeStart, &SaveDate::IsDate);
    return fields;
}

nlohmann::ordered_json SpinSave::ToJson() const { return Fields().Write(*this); }

void SpinSave::FromJson(const nlohmann::json& value, SpinSave& out, std::string_view context) {
    Fields().Read(value, out, context);
}
