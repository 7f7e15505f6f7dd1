/*
 * Simulates the ad network's start-up and decides how an ad load ends. Initialize waits, builds
 * the adapter statuses from the configuration and raises its callback. A load takes two steps:
 * PlanLoad draws latency and outcome at the request, and LoadError turns the plan into an error
 * text at the answer.
 */
#include "sdk/MobileAds.h"

#include <utility>

#include "sdk/Scheduler.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {
struct NetworkState {
    bool raiseOnMainThread = false;
    bool pauseOnBackground = true;
    bool initialized = false;
    bool initializing = false;
};
NetworkState& State() {
    static NetworkState state;
    return state;
}
}  // namespace

void MobileAds::SetiOSAppPauseOnBackground(bool pause) { State().pauseOnBackground = pause; }
void MobileAds::SetRaiseAdEventsOnMainThread(bool onMainThread) { State().raiseOnMainThread = onMainThread; }
bool MobileAds::RaiseAdEventsOnMainThread() { return State().raiseOnMainThread; }
bool MobileAds::IsInitialized() { return State().initialized; }

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    // A call during a pending start-up returns without keeping its callback; one made after it has
    // finished runs start-up again.
    if (State().initializing) return;
    State().initializing = true;
    Scheduler::After(Sdk::Config().adNetwork.initLatency, [cb = std::move(onInitialized)] {
        InitializationStatus status;
        for (const SdkConfig::Adapter& a : Sdk::Config().adNetwork.adapters) {
            status.adapterStatusMap[a.name] = AdapterStatus{
                a.ready ? AdapterState::READY : AdapterState::NOT_READY, a.description, a.latency};
        }
        State().initialized = true;
        State().initializing = false;
        if (cb) RaiseAdEvent([&] { cb(status); });
    });
}

MobileAds::LoadPlan MobileAds::PlanLoad(const SdkConfig::AdFormat& format) {
    const SdkConfig::AdNetwork& n = Sdk::Config().adNetwork;
    LoadPlan plan;
    plan.latency = n.LatencyOf(format);
    plan.fails = Sdk::Chance() < n.FailureRateOf(format);
    // The fill draw happens only when the load did not fail. With a fill rate of 0.9, a draw of
    // 0.95 is unfilled and 0.4 is filled.
    plan.unfilled = !plan.fails && Sdk::Chance() >= format.fillRate;
    return plan;
}

std::string MobileAds::LoadError(const LoadPlan& plan) {
    // Start-up and network are judged at answer time and come before the plan's own outcome, so a
    // load requested before start-up can still succeed.
    if (!IsInitialized()) return "Mobile Ads SDK is not initialized.";
    if (!Sdk::Config().NetworkReachable()) return "Network error.";
    if (plan.fails) return "Internal error.";
    if (plan.unfilled) return "No fill.";
    return "";
}

void MobileAds::RaiseAdEvent(const std::function<void()>& fn) {
    if (State().raiseOnMainThread)
        fn();
    else
        Scheduler::RunOnWorker(fn);
}

void MobileAds::ResetState() { State() = NetworkState{}; }

}  // namespace sdk
