/*
 * Simulates an ad mediation service in which each ad unit has a slot that goes from IDLE through
 * LOADING to READY, and back to IDLE when its ad is used. Initialization has to be complete by the
 * time a load finishes, or the load fails. Load, show and close report through the Scheduler, with
 * latencies, failure rates and revenue taken from Sdk::Config. Both formats share one place on
 * screen; Update runs the countdown there, grants the reward and may close the ad.
 */
#include "sdk/AdMediation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/log/Debug.h"
#include "sdk/Scheduler.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {

using Format = FullScreenAd::Format;

enum class SlotState { IDLE, LOADING, READY };

struct Slot {
    SlotState state = SlotState::IDLE;
    AdMediation::AdInfo info;
};

// initializing marks the wait between InitializeSdk and its result. current holds the ad on
// screen, whatever its format, and currentInfo and rewardGranted describe that same ad.
struct MediationState {
    bool initialized = false;
    bool initializing = false;
    std::string sdkKey;
    std::map<std::string, Slot> interstitials, rewardeds;
    std::optional<FullScreenAd> current;
    AdMediation::AdInfo currentInfo;
    bool rewardGranted = false;
    Signal<const AdMediation::SdkConfiguration&> onInitialized;
    AdMediation::FullScreenEvents interstitialEvents, rewardedEvents;
};

MediationState& State() {
    // Built on the first call, so other static objects can use it without depending on
    // initialization order.
    static MediationState state;
    return state;
}

std::map<std::string, Slot>& Slots(Format format) {
    return format == Format::REWARDED ? State().rewardeds : State().interstitials;
}

AdMediation::FullScreenEvents& Events(Format format) {
    return format == Format::REWARDED ? State().rewardedEvents : State().interstitialEvents;
}

const SdkConfig::FullScreen& Knobs(Format format) {
    return format == Format::REWARDED ? Sdk::Config().mediation.rewarded
                                      : Sdk::Config().mediation.interstitial;
}

AdMediation::AdInfo DrawInfo(Format format, const std::string& adUnitId) {
    const auto& knobs = Knobs(format);
    const auto& networks = Sdk::Config().mediation.networks;
    AdMediation::AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = format == Format::REWARDED ? "REWARDED" : "INTER";
    // An empty network list leaves nothing to index, hence the fixed name.
    info.networkName =
        networks.empty() ? "AppLovin" : networks[static_cast<size_t>(Sdk::Index(networks.size()))];
    // Rounds to millionths: 0.01234567 becomes 0.012346.
    info.revenue = std::round(Sdk::Range(knobs.revenueMin, knobs.revenueMax) * 1e6) / 1e6;
    return info;
}

// A rewarded card is short: it stands for the video rather than playing one.
double Countdown(Format format) {
    const double seconds = Knobs(format).countdown;
    // The cap only shortens: a configured countdown below CARD_SECONDS is kept.
    return Sdk::Config().RewardedCardOnly() ? std::min(seconds, SdkConfig::CARD_SECONDS) : seconds;
}

void FailLoad(Format format, const std::string& adUnitId, int code, const char* message) {
    // The slot returns to IDLE before the event goes out, so a listener can call Load again from
    // inside it; in LOADING that call would be ignored.
    Slots(format)[adUnitId].state = SlotState::IDLE;
    Events(format).OnAdLoadFailedEvent.Emit(adUnitId, AdMediation::ErrorInfo{code, message});
}

void Load(Format format, const std::string& adUnitId) {
    Slot& slot = Slots(format)[adUnitId];
    // A unit that is loading or already holds an ad is left alone, and no event is sent for the
    // extra call.
    if (slot.state != SlotState::IDLE) return;
    slot.state = SlotState::LOADING;
    // The random outcome and the card-only check are settled at the time of the call, whereas
    // initialization and the network are examined when the latency has passed.
    const bool fails = Sdk::Chance() < Knobs(format).loadFailureRate;
    // Rewarded cards only: interstitials never fill.
    const bool unfilled = format == Format::INTERSTITIAL && Sdk::Config().RewardedCardOnly();
    Scheduler::After(Knobs(format).loadLatency, [format, adUnitId, fails, unfilled] {
        // The order decides which error is reported: a missing initialization hides a missing
        // network, and either hides a lack of fill.
        if (!State().initialized)
            return FailLoad(format, adUnitId, AdMediation::ERROR_NOT_INITIALIZED, "SDK not initialized");
        if (!Sdk::Config().NetworkReachable())
            return FailLoad(format, adUnitId, AdMediation::ERROR_NO_NETWORK, "No network");
        if (fails || unfilled) return FailLoad(format, adUnitId, AdMediation::ERROR_NO_FILL, "No fill");
        // Looked up again by id because ResetState may have erased the slot while the load was
        // waiting.
        Slot& s = Slots(format)[adUnitId];
        s.state = SlotState::READY;
        s.info = DrawInfo(format, adUnitId);
        Events(format).OnAdLoadedEvent.Emit(adUnitId, s.info);
    });
}

bool IsReady(Format format, const std::string& adUnitId) {
    auto& slots = Slots(format);
    // find is used so that asking about an unknown unit does not create a slot for it.
    auto it = slots.find(adUnitId);
    return it != slots.end() && it->second.state == SlotState::READY;
}

void FailDisplay(Format format, const std::string& adUnitId, AdMediation::AdInfo info, int code,
                 const char* message) {
    // Deferred so that the caller of Show gets control back before its listeners hear of the
    // failure. message is captured as a bare pointer and must outlive the callback, which string
    // literals do.
    Scheduler::After(0, [format, adUnitId, info, code, message] {
        Events(format).OnAdDisplayFailedEvent.Emit(adUnitId, AdMediation::ErrorInfo{code, message}, info);
    });
}

void Show(Format format, const std::string& adUnitId, const std::string& placement) {
    MediationState& s = State();
    AdMediation::AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.placement = placement;
    // This refusal and the next leave the slot as it is, so an ad that was READY can still be
    // shown later.
    if (s.current)
        return FailDisplay(format, adUnitId, info, AdMediation::ERROR_ALREADY_SHOWING,
                           "Another ad is showing");
    if (!IsReady(format, adUnitId))
        return FailDisplay(format, adUnitId, info, AdMediation::ERROR_AD_NOT_READY, "Ad not ready");
    Slot& slot = Slots(format)[adUnitId];
    // The ad is used up before the display is attempted, so a failed display also calls for a new
    // load.
    slot.state = SlotState::IDLE;
    // The loaded ad's network and revenue replace the bare info used for the refusals above; the
    // copy overwrites placement, which is why it is set again.
    info = slot.info;
    info.placement = placement;
    if (Sdk::Chance() < Knobs(format).displayFailureRate)
        return FailDisplay(format, adUnitId, info, AdMediation::ERROR_DISPLAY_FAILED, "Display failed");
    s.current.emplace(format, adUnitId, placement, Countdown(format));
    engine::Debug::Log(std::string("[AdMediation] ") + s.current->FormatName() +
                       " on screen, placement: " + (placement.empty() ? "none" : placement));
    s.currentInfo = info;
    s.rewardGranted = false;
    // The values are captured by copy, so both events describe this ad even if it is closed before
    // they run. Listeners hear of the display before the revenue.
    Scheduler::After(0, [format, adUnitId, info] {
        Events(format).OnAdDisplayedEvent.Emit(adUnitId, info);
        Events(format).OnAdRevenuePaidEvent.Emit(adUnitId, info);
    });
}

}  // namespace

void AdMediation::FullScreenEvents::Clear() {
    OnAdLoadedEvent.Clear();
    OnAdLoadFailedEvent.Clear();
    OnAdDisplayedEvent.Clear();
    OnAdDisplayFailedEvent.Clear();
    OnAdClickedEvent.Clear();
    OnAdHiddenEvent.Clear();
    OnAdRevenuePaidEvent.Clear();
    OnAdReceivedRewardEvent.Clear();
}

Signal<const AdMediation::SdkConfiguration&>& AdMediation::OnSdkInitializedEvent() {
    return State().onInitialized;
}
AdMediation::FullScreenEvents& AdMediation::Interstitial() { return State().interstitialEvents; }
AdMediation::FullScreenEvents& AdMediation::Rewarded() { return State().rewardedEvents; }

// The key is read when the initialization latency ends, so one set after InitializeSdk but before
// that moment still counts.
void AdMediation::SetSdkKey(const std::string& key) { State().sdkKey = key; }

void AdMediation::InitializeSdk() {
    MediationState& s = State();
    // Calls made during the wait or after success do nothing. After a failure both flags are
    // false, so a new call tries again.
    if (s.initialized || s.initializing) return;
    s.initializing = true;
    Scheduler::After(Sdk::Config().mediation.initLatency, [] {
        MediationState& st = State();
        st.initializing = false;
        // Stored before the event goes out, so a listener that asks IsInitialized gets the new
        // result. The event is sent on failure as well, with the outcome in its configuration.
        st.initialized = Sdk::Config().mediation.initSucceeds && !st.sdkKey.empty();
        if (st.sdkKey.empty()) engine::Debug::LogError("[AdMediation] no SDK key was set");
        st.onInitialized.Emit(SdkConfiguration{st.initialized, Sdk::Config().mediation.countryCode});
    });
}

bool AdMediation::IsInitialized() { return State().initialized; }

void AdMediation::LoadInterstitial(const std::string& adUnitId) { Load(Format::INTERSTITIAL, adUnitId); }
bool AdMediation::IsInterstitialReady(const std::string& adUnitId) {
    return IsReady(Format::INTERSTITIAL, adUnitId);
}
void AdMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Show(Format::INTERSTITIAL, adUnitId, placement);
}
void AdMediation::LoadRewardedAd(const std::string& adUnitId) { Load(Format::REWARDED, adUnitId); }
bool AdMediation::IsRewardedAdReady(const std::string& adUnitId) {
    return IsReady(Format::REWARDED, adUnitId);
}
void AdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Show(Format::REWARDED, adUnitId, placement);
}

// The pointer leads into the shared state and is valid only until the ad is closed or replaced.
const FullScreenAd* AdMediation::CurrentAd() { return State().current ? &*State().current : nullptr; }

bool AdMediation::CurrentRewardGranted() { return State().rewardGranted; }

// Puts an ad on screen without a load, a slot or display events, replacing one that is already up.
// The countdown is the configured one, without the card-only cap, and closing it still sends the
// hidden event with the id "preview".
void AdMediation::ShowPreview(FullScreenAd::Format format, const std::string& placement) {
    MediationState& s = State();
    s.current.emplace(format, "preview", placement, Knobs(format).countdown);
    s.currentInfo =
        AdInfo{"preview", format == Format::REWARDED ? "REWARDED" : "INTER", "Preview", placement, 0};
    s.rewardGranted = false;
}

void AdMediation::CloseAd() {
    MediationState& s = State();
    if (!s.current) return;
    // Copied out first because reset destroys the ad they come from. current is empty once the
    // hidden event arrives, so a listener can show the next ad from there.
    Format format = s.current->format();
    std::string adUnitId = s.current->adUnitId();
    AdInfo info = s.currentInfo;
    s.current.reset();
    Scheduler::After(0, [format, adUnitId, info] { Events(format).OnAdHiddenEvent.Emit(adUnitId, info); });
}

void AdMediation::ClickAd() {
    MediationState& s = State();
    if (!s.current) return;
    Events(s.current->format()).OnAdClickedEvent.Emit(s.current->adUnitId(), s.currentInfo);
}

void AdMediation::Update(double dt) {
    MediationState& s = State();
    if (!s.current) return;
    s.current->Advance(dt);
    if (!s.current->CountdownDone()) return;
    // Update comes back here on each tick while a finished ad stays open; rewardGranted limits the
    // reward to one per ad.
    if (s.current->IsRewarded() && !s.rewardGranted && Knobs(Format::REWARDED).rewardGranted) {
        // Set before the event so that a listener reading CurrentRewardGranted sees true.
        s.rewardGranted = true;
        s.rewardedEvents.OnAdReceivedRewardEvent.Emit(s.current->adUnitId(), Reward{"coins", 1},
                                                      s.currentInfo);
    }
    // "Closes in N" holds in a window as headless; a rewarded video waits for the player's close there.
    if (Sdk::Options().virtualTime || !s.current->IsRewarded()) CloseAd();
}

// Listeners and the key are dropped too, so both have to be set again before the next
// InitializeSdk.
void AdMediation::ResetState() {
    MediationState& s = State();
    s.initialized = s.initializing = false;
    s.sdkKey.clear();
    s.interstitials.clear();
    s.rewardeds.clear();
    s.current.reset();
    s.rewardGranted = false;
    s.onInitialized.Clear();
    s.interstitialEvents.Clear();
    s.rewardedEvents.Clear();
}

}  // namespace sdk
