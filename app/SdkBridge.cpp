#include "app/SdkBridge.h"

#include "engine/loop/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "sdk/AppStateEventNotifier.h"
#include "sdk/Sdk.h"

namespace {
class AppStateForwarder : public engine::Behaviour {
  public:
    void OnApplicationPause(bool paused) override { sdk::AppStateEventNotifier::Notify(paused); }
};
}  // namespace

void StartSdk(const Options& opt) {
    sdk::SdkOptions o;
    o.seed = opt.seed.value_or(0);
    o.virtualTime = opt.virtualTime;
    o.headless = opt.headless;
    o.overlay = true;
    sdk::Sdk::Init(o);
    engine::Runtime::AddHook(engine::FramePhase::PRE_FRAME,
                             [] { sdk::Sdk::Tick(engine::Time::unscaledDeltaTime()); });
    auto* go = engine::GameObject::Create("SdkAppState");
    go->AddComponent<AppStateForwarder>();
    engine::DontDestroyOnLoad(go);
}

void StopSdk() { sdk::Sdk::Shutdown(); }
