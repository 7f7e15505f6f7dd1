/*
 * Loads native advertisements for one ad unit, one request at a time, into a queue. Load connects
 * the SDK's events before asking, and OnMain carries the answers to the main loop, where OnLoaded
 * queues the result and asks again until the target is met, while OnFailed schedules a delayed
 * retry. Load refuses to run while isLoading is set, and both answers clear it. A shared_ptr must
 * own the object, or the weak references its handlers use stay empty.
 */
#include "game/services/NativeAdFactory.h"

#include <algorithm>
#include <utility>

#include "engine/log/Debug.h"
#include "game/services/AdUnitIds.h"
#include "game/services/MainThreadDispatcher.h"

namespace {
using engine::Debug;
}

// Grows linearly and then stays flat: 1 failure gives 2 s, 3 give 6 s, 6 or more give 12 s.
float NativeAdFactory::RetryDelay(int failures) {
    return static_cast<float>(std::clamp(failures, 0, 6)) * 2.0f;
}

void NativeAdFactory::OnMain(std::function<void(NativeAdFactory&)> fn) {
    // The queued task holds only a weak reference, so it does not keep a released factory alive
    // and fn is dropped.
    MainThreadDispatcher::Enqueue([weak = weak_from_this(), fn = std::move(fn)] {
        if (auto self = weak.lock()) fn(*self);
    });
}

void NativeAdFactory::Call(const std::function<void()>& hook) {
    if (hook) hook();
}

void NativeAdFactory::Load() {
    if (isLoading) {
        Debug::LogWarning("NativeAdFactory " + AdUnitIds::Mask(id) + " is already loading");
        return;
    }
    if (id.empty()) {
        Debug::LogWarning("NativeAdFactory has no ad unit id; nothing to load");
        return;
    }
    Debug::Log("NativeAdFactory load " + AdUnitIds::Mask(id));
    isLoading = true;
    loader = sdk::NativeAdLoader::Create(id);
    // The factory owns the loader and the loader keeps these handlers, so a strong reference here
    // would form a cycle.
    std::weak_ptr<NativeAdFactory> weak = weak_from_this();
    loader->OnNativeAdLoaded.Connect([weak](std::shared_ptr<sdk::NativeAd> loaded) {
        if (auto self = weak.lock()) self->OnMain([loaded](NativeAdFactory& f) { f.OnLoaded(loaded); });
    });
    loader->OnAdFailedToLoad.Connect([weak](const std::string& error) {
        if (auto self = weak.lock()) self->OnMain([error](NativeAdFactory& f) { f.OnFailed(error); });
    });
    // The hook is passed as a member pointer and read when the task runs, so one assigned after
    // Load is still called.
    auto forward = [weak](const char* what, std::function<void()> NativeAdFactory::*hook) {
        return [weak, what, hook] {
            if (auto self = weak.lock())
                self->OnMain([what, hook](NativeAdFactory& f) {
                    Debug::Log(std::string("NativeAdFactory ") + what + " " + AdUnitIds::Mask(f.id));
                    Call(f.*hook);
                });
        };
    };
    loader->OnNativeAdOpening.Connect(forward("opening", &NativeAdFactory::onNativeAdOpening));
    loader->OnNativeAdClicked.Connect(forward("clicked", &NativeAdFactory::onNativeAdClicked));
    loader->OnNativeAdClosed.Connect(forward("closed", &NativeAdFactory::onNativeAdClosed));
    loader->OnNativeAdImpression.Connect(forward("impression", &NativeAdFactory::onNativeAdImpression));
    loader->LoadAd({});
}

void NativeAdFactory::OnLoaded(std::shared_ptr<sdk::NativeAd> loaded) {
    Debug::Log("NativeAdFactory loaded " + AdUnitIds::Mask(id));
    isLoading = false;
    retry = 0;
    if (loaded) {
        loaded->OnPaidEvent.Connect([](const sdk::AdValue& value) {
            Debug::Log("Native ad paid " + std::to_string(value.Value) + " " + value.CurrencyCode +
                       " precision " + std::to_string(static_cast<int>(value.Precision)));
        });
        ready.push_back(std::move(loaded));
    }
    Call(onNativeAdLoaded);
    // With ahead at 3 and one held, this asks again until three are held. If the hook already
    // started a load, Load only warns.
    if (ready.size() < ahead) Load();
}

void NativeAdFactory::OnFailed(const std::string& error) {
    isLoading = false;
    retry += 1;
    const float delay = RetryDelay(retry);
    Debug::LogWarning("NativeAdFactory " + AdUnitIds::Mask(id) + " failed to load: " + error + "; retry " +
                      std::to_string(retry) + " in " + std::to_string(static_cast<int>(delay)) + " s");
    if (onAdFailedToLoad) onAdFailedToLoad(error);
    std::weak_ptr<NativeAdFactory> weak = weak_from_this();
    // Take, KeepAhead or Reload may start a load during the delay; the isLoading check then skips
    // this retry.
    MainThreadDispatcher::Enqueue(
        [weak] {
            // What was loaded ahead before the failure stays.
            if (auto self = weak.lock(); self && !self->isLoading) self->Load();
        },
        delay);
}

void NativeAdFactory::Reload() {
    ready.clear();
    Load();
}

void NativeAdFactory::KeepAhead(size_t count) {
    ahead = std::max<size_t>(1, count);
    if (!isLoading && ready.size() < ahead && !id.empty()) Load();
}

std::shared_ptr<sdk::NativeAd> NativeAdFactory::Take() {
    std::shared_ptr<sdk::NativeAd> taken;
    if (!ready.empty()) {
        taken = std::move(ready.front());
        ready.pop_front();
    }
    // An empty queue still starts a load, without waiting for a pending retry.
    if (!isLoading) Load();
    return taken;
}
