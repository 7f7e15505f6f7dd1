/*
 * Ties the SDK to the engine: it is started with the run's options, ticked from a hook before each
 * frame, and told of background changes by a component on an object of its own.
 */
#include "app/SdkBridge.h"

#include "engine/loop/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "sdk/AppStateEventNotifier.h"
#include "sdk/Sdk.h"

namespace {
// Pause and focus both move the application between foreground and background; the network hears
// each change once.
class AppStateForwarder : public engine::Behaviour {
  public:
    void OnApplicationPause(bool paused) override { Set(paused); }
    void OnApplicationFocus(bool focused) override { Set(!focused); }

  private:
    void Set(bool toBackground) {
        // A pause followed by a focus loss asks for the background twice, and the second call ends
        // here. The state starts as foreground, so gaining focus at launch reports nothing.
        if (toBackground == background) return;
        background = toBackground;
        sdk::AppStateEventNotifier::Notify(background);
    }
    bool background = false;
};
}  // namespace

void StartSdk(const Options& opt) {
    sdk::SdkOptions o;
    o.seed = opt.seed.value_or(0);
    o.virtualTime = opt.virtualTime;
    o.headless = opt.headless;
    o.overlay = true;
    sdk::Sdk::Init(o);
    // Unscaled time keeps the SDK running at full rate when the game changes its time scale.
    engine::Runtime::AddHook(engine::FramePhase::PRE_FRAME,
                             [] { sdk::Sdk::Tick(engine::Time::unscaledDeltaTime()); });
    auto* go = engine::GameObject::Create("SdkAppState");
    go->AddComponent<AppStateForwarder>();
    // Without this, loading another scene would destroy the forwarder and end the notifications.
    engine::DontDestroyOnLoad(go);
}

void StopSdk() { sdk::Sdk::Shutdown(); }
