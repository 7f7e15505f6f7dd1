/*
 * Writes attribution events and ad revenue to a log file, but only after a start. The calls build
 * on each other through one shared state: InitSDK records whether there is a key, StartSDK needs
 * that key, and SendEvent and LogAdRevenue need the start. Entries sent too early are dropped with
 * a warning and not queued.
 */
#include "sdk/Attribution.h"

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "sdk/EventLogFile.h"
#include "sdk/Scheduler.h"

namespace sdk {

namespace {
// Keeps only whether a key was given, not the key itself.
struct AttributionState {
    bool debug = false;
    bool hasKey = false;
    std::string appId;
    bool started = false;
};
AttributionState& State() {
    static AttributionState state;
    return state;
}

// Keeps the order of the pairs; if a key occurs twice, the later value wins.
nlohmann::ordered_json ToJson(const Attribution::Values& values) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [k, v] : values) j[k] = v;
    return j;
}

bool Ready(const std::string& what) {
    if (State().started) return true;
    engine::Debug::LogWarning("[Attribution] not started; dropped " + what);
    return false;
}
}  // namespace

void Attribution::SetIsDebug(bool debug) { State().debug = debug; }

void Attribution::InitSDK(const std::string& devKey, const std::string& appId) {
    State().hasKey = !devKey.empty();
    State().appId = appId;
    if (!State().hasKey) engine::Debug::LogError("[Attribution] no developer key");
}

void Attribution::StartSDK() {
    AttributionState& s = State();
    // A second start writes no second line, and without a key the state stays unstarted.
    if (s.started || !s.hasKey) return;
    s.started = true;
    nlohmann::ordered_json line;
    line["time"] = Scheduler::Now();
    line["start"] = s.appId;
    // Records the flag as it is now, so SetIsDebug must come before StartSDK to show up here. A
    // later change still affects SendEvent.
    line["debug"] = s.debug;
    EventLogFile::Append(FILE_NAME, line);
}

bool Attribution::IsStarted() { return State().started; }

void Attribution::SendEvent(const std::string& eventName, const Values& eventValues) {
    if (!Ready(eventName)) return;
    nlohmann::ordered_json line;
    line["time"] = Scheduler::Now();
    line["event"] = eventName;
    line["values"] = ToJson(eventValues);
    EventLogFile::Append(FILE_NAME, line);
    if (State().debug) engine::Debug::Log("[Attribution] event " + eventName);
}

void Attribution::LogAdRevenue(const AdRevenueData& data, const Values& additionalParameters) {
    if (!Ready("ad revenue")) return;
    nlohmann::ordered_json line;
    line["time"] = Scheduler::Now();
    // The JSON library reads this list of pairs, each beginning with a string, as an object and
    // not as an array.
    line["adRevenue"] = {{"monetizationNetwork", data.monetizationNetwork},
                         {"mediationNetwork", MediationName(data.mediationNetwork)},
                         {"currency", data.currencyIso4217Code},
                         {"revenue", data.eventRevenue}};
    line["values"] = ToJson(additionalParameters);
    EventLogFile::Append(FILE_NAME, line);
}

const char* Attribution::MediationName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::GOOGLE_ADMOB:
            return "GoogleAdMob";
        case MediationNetwork::IRONSOURCE:
            return "IronSource";
        case MediationNetwork::APPLOVIN_MAX:
            return "ApplovinMax";
        // Covers CUSTOM as well as values outside the enum.
        default:
            return "Custom";
    }
}

void Attribution::ResetState() { State() = AttributionState{}; }

}  // namespace sdk
