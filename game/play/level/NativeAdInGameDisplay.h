#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "game/core/EventSubscription.h"
#include "game/data/EventKey.h"
#include "game/services/native/InGameNativeAds.h"
#include "game/services/native/InGameNativeAdsSlot.h"

class Room;

// Shows the in-level native advertisement that fits the level's slot nearest to the hero's room, and
// moves it there whenever the hero changes room.
class NativeAdInGameDisplay : public engine::Behaviour {
  public:
    std::vector<InGameNativeAds> lstNativeAds;
    std::vector<InGameNativeAdsSlot> lstNativeAdsSlot;

    void TurnOnOff(bool on);
    void ShowNativeAdsByRoom(const ::Room* room);
    // Shows every view of the type, hides the others; the last matching view, or null.
    UINativeAdView* GetInGameNativeAds(TypeInGameNativeAds type);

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
};
