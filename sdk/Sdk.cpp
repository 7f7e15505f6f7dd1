#include "sdk/Sdk.h"

#include "engine/input/Input.h"
#include "sdk/AdMediation.h"
#include "sdk/AdOverlay.h"
#include "sdk/Analytics.h"
#include "sdk/AppOpenAd.h"
#include "sdk/Attribution.h"
#include "sdk/BannerView.h"
#include "sdk/ConsentDialog.h"
#include "sdk/ConsentInformation.h"
#include "sdk/MobileAds.h"
#include "sdk/RemoteConfig.h"
#include "sdk/Scheduler.h"

namespace sdk {

namespace {
struct SdkState {
    SdkConfig config;
    SdkOptions options;
    std::mt19937_64 rng{1};
};
SdkState& State() {
    static SdkState state;
    return state;
}

void Seed() {
    SdkState& s = State();
    // A non-zero seed in the file wins: 7 there beats 42 in the options, while 0 lets the 42
    // through.
    s.rng.seed(s.config.seed != 0 ? s.config.seed : s.options.seed);
}

// The back key on a full-screen advertisement closes it once it may be closed (its countdown is over),
// as the platforms' advertisement screens do; before that, and on the consent dialog, it does nothing.
void BackOnCover() {
    if (const FullScreenAd* ad = AdMediation::CurrentAd(); ad && ad->CountdownDone()) AdMediation::CloseAd();
    if (const FullScreenAd* ad = AppOpenAd::CurrentAd(); ad && ad->CountdownDone()) AppOpenAd::CloseCurrent();
}

void ForgetStandIns() {
    // The queue is emptied too, so answers scheduled earlier do not arrive in the fresh state.
    Scheduler::Reset();
    AdMediation::ResetState();
    AppOpenAd::ResetState();
    MobileAds::ResetState();
    ConsentDialog::ResetState();
    ConsentInformation::ResetState();
    RemoteConfig::ResetState();
    Analytics::ResetState();
    Attribution::ResetState();
}
}  // namespace

void Sdk::Init(const SdkOptions& options) {
    State().options = options;
    State().config = SdkConfig::Load();
    Seed();
}

bool Sdk::CoversScreen() {
    return AdMediation::CurrentAd() || AppOpenAd::CurrentAd() || ConsentDialog::IsOpen();
}

void Sdk::Tick(float dt) {
    // What covers the screen takes the back key: nothing beneath it hears the press. The tick runs after
    // the frame's input and before the game's updates.
    if (CoversScreen() && engine::Input::UseKeyDown(engine::KeyCode::ESCAPE)) BackOnCover();
    Scheduler::Tick(dt);
    AdMediation::Update(dt);
    AppOpenAd::Update(dt);
    ConsentDialog::Update(dt);
    const bool drawn = CoversScreen() || BannerView::VisibleBanner();
    if (State().options.overlay && drawn) AdOverlay::Ensure();
}

void Sdk::Reset() {
    ForgetStandIns();
    State().config = SdkConfig::Load();
    Seed();
}

void Sdk::Shutdown() {
    ForgetStandIns();
    Scheduler::Shutdown();
}

const SdkConfig& Sdk::Config() { return State().config; }
SdkConfig& Sdk::MutableConfig() { return State().config; }
const SdkOptions& Sdk::Options() { return State().options; }

double Sdk::Chance() { return std::uniform_real_distribution<double>(0.0, 1.0)(State().rng); }

// An empty or reversed range gives lo and uses up no draw; Range(2, 4) with a draw of 0.25 gives
// 2.5.
double Sdk::Range(double lo, double hi) { return hi > lo ? lo + (hi - lo) * Chance() : lo; }

int Sdk::Index(size_t count) {
    // Without this, count - 1 would wrap around to the largest size_t. The 0 is no valid index
    // into an empty list.
    if (count == 0) return 0;
    return static_cast<int>(std::uniform_int_distribution<size_t>(0, count - 1)(State().rng));
}

}  // namespace sdk
