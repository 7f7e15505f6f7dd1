#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "game/services/native/NativeAdDisplayField.h"
#include "game/services/native/NativeAdView.h"

namespace engine {
struct RenderView;
}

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
    // Where the view takes its advertisements; the native ad manager when unset (an in-level view takes
    // only those its level prepared).
    std::function<std::shared_ptr<sdk::NativeAd>()> source;

    void Show(std::shared_ptr<sdk::NativeAd> ad) override;
    void Show();
    void Hide() override;
    bool HasAd() const { return static_cast<bool>(nativeAd); }
    // Preparing a scene: the pictures and texts of each advertisement as this view would draw them in
    // `view`, without showing, registering or counting any; the view keeps what it shows.
    void Prepare(const std::vector<std::shared_ptr<sdk::NativeAd>>& ads, const engine::RenderView& view);
    // A new preparation starts (the views prepared so far are not drawn any more).
    void ForgetPrepared();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Fill(std::shared_ptr<sdk::NativeAd> ad);
    void StartRefresh(float delay);
    std::shared_ptr<sdk::NativeAd> TryTake() const;
    void UpdateFields(const sdk::NativeAd& ad);
    engine::Routine Refresh(float delay);
    engine::RoutineHandle refresh;
    int preparedViews = 0;
};
