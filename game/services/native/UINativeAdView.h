#pragma once
#include <memory>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "game/services/native/NativeAdDisplayField.h"
#include "game/services/native/NativeAdView.h"

// Takes a native advertisement when it becomes visible, hands each part to its display field and swaps
// in a fresh one every 20 seconds; while it holds none it asks again every second.
class UINativeAdView : public NativeAdView {
  public:
    static constexpr float REFRESH_SECONDS = 20;
    static constexpr float RETRY_SECONDS = 1;

    engine::Handle<engine::GameObject> root;
    // Shown instead of root while the view holds no advertisement (optional).
    engine::Handle<engine::GameObject> placeholder;
    std::vector<engine::Handle<NativeAdDisplayField>> displayFields;
    std::shared_ptr<sdk::NativeAd> nativeAd;

    void Show(std::shared_ptr<sdk::NativeAd> ad) override;
    void Show();
    void Hide() override;
    bool HasAd() const { return static_cast<bool>(nativeAd); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Fill(std::shared_ptr<sdk::NativeAd> ad);
    void StartRefresh(float delay);
    static std::shared_ptr<sdk::NativeAd> TryTake();
    engine::Routine Refresh(float delay);
    engine::RoutineHandle refresh;
};
