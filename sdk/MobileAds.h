#pragma once
#include <functional>
#include <map>
#include <string>

#include "sdk/SdkConfig.h"

namespace sdk {

// Stand-in for the ad network's entry point: start-up with adapter statuses, and where its ad events
// are raised (the main loop when asked, otherwise the SDK's own thread).
class MobileAds {
  public:
    enum class AdapterState { NOT_READY = 0, READY = 1 };
    struct AdapterStatus {
        AdapterState InitializationState = AdapterState::NOT_READY;
        std::string Description;
        int Latency = 0;
    };
    struct InitializationStatus {
        std::map<std::string, AdapterStatus> adapterStatusMap;
    };

    static void SetiOSAppPauseOnBackground(bool pause);
    static void SetRaiseAdEventsOnMainThread(bool onMainThread);
    static bool RaiseAdEventsOnMainThread();
    static void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
    static bool IsInitialized();

    // One load of a format: drawn when it is asked for, judged when it answers.
    struct LoadPlan {
        double latency = 0;
        bool fails = false;
        bool unfilled = false;
    };
    static LoadPlan PlanLoad(const SdkConfig::AdFormat& format);
    // The error the load answers with; empty when it gets an advertisement.
    static std::string LoadError(const LoadPlan& plan);

    // For the ad network's formats: calls fn where this SDK raises its ad events.
    static void RaiseAdEvent(const std::function<void()>& fn);

    static void ResetState();
};

}  // namespace sdk
