#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "game/core/EventSubscription.h"
#include "game/data/EventKey.h"
#include "game/services/native/InGameNativeAds.h"
#include "game/services/native/InGameNativeAdsSlot.h"

class Room;

namespace engine {
struct RenderView;
}
namespace sdk {
class NativeAd;
}

// Shows the in-level native advertisement that fits the level's slot nearest to the hero's room, and
// moves it there whenever the hero changes room. A level's opening takes the creatives its views will
// show in turn and prepares their pictures and texts; the views refresh only from those, so nothing is
// rasterized while the level is played. The next opening takes more.
class NativeAdInGameDisplay : public engine::Behaviour {
  public:
    // Creatives a level holds ready: two minutes of refreshes.
    static constexpr int LEVEL_CREATIVES = 6;

    std::vector<InGameNativeAds> lstNativeAds;
    std::vector<InGameNativeAdsSlot> lstNativeAdsSlot;
    // Taken at the level's opening, not shown yet (oldest first).
    std::deque<std::shared_ptr<sdk::NativeAd>> prepared;

    void TurnOnOff(bool on);
    void ShowNativeAdsByRoom(const ::Room* room);
    // Shows every view of the type, hides the others; the last matching view, or null.
    UINativeAdView* GetInGameNativeAds(TypeInGameNativeAds type);
    // The level's opening, for each view (main camera framings, minimap): every view's pictures and
    // texts of the creatives taken for the level.
    void PrepareCreatives(const engine::RenderView& view);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLoadLevel(const EventKey::LoadLevel& evt);
    void OnHeroChangeRoom(const EventKey::EventHeroChangeRoom& evt);

  private:
    // Ended on disabling, and with this component at the latest.
    std::vector<EventSubscription> listening;
    void HideAll();
    void ShowByHeroRoom();
    // The views take from `prepared`.
    void ConnectViews();
    void TakeCreatives();
    std::shared_ptr<sdk::NativeAd> NextPrepared();
};
