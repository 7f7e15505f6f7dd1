#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

// A timer label counting a time span down to zero as hours:minutes:seconds, then calling back. It stops
// without calling back when disabled, so a hidden screen's timer never fires.
class CountDown : public engine::Behaviour {
  public:
    engine::Handle<engine::Text> txt_Text;

    // A zero or negative span calls back at once; shown so from its own callback, on the next frame.
    void Show(std::chrono::seconds time, std::function<void()> callBack);
    void OnDisable() override;
    // Whole seconds as "{0:D2}:{1:D2}:{2:D2}"; hours are not wrapped at 24.
    static std::string Format(long long seconds);
    bool IsRunning() const { return tween.IsActive(); }

  private:
    void ShowValue(int seconds);
    void Fire();
    std::function<void()> callBack;
    bool firing = false;
    engine::TweenHandle tween;
};
