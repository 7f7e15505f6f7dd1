#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "sdk/AdValue.h"
#include "sdk/Signal.h"

namespace engine {
class GameObject;
}

namespace sdk {

// One loaded native advertisement: its parts for the game's own views, and the registration of the
// objects that show them (clicks and impressions are counted on those).
class NativeAd {
  public:
    enum class Part { HEADLINE, BODY, CALL_TO_ACTION, ADVERTISER, PRICE, STORE, ICON };

    std::string adUnitId;
    std::string headline, body, callToAction, advertiser, price, store;
    double starRating = 0;
    // Art names of the icon and of the images, and their textures.
    std::string iconArt;
    std::vector<std::string> imageArts;
    float imageAspect = 1.91f;
    std::shared_ptr<engine::Sprite> iconTexture;
    std::vector<std::shared_ptr<engine::Sprite>> imageTextures;

    Signal<const AdValue&> OnPaidEvent;

    // The text of a text part; empty for the icon.
    const std::string& Text(Part part) const;

    // True when the object can take the part (a live object).
    bool Register(Part part, engine::GameObject* go);
    // How many of the image objects were taken.
    int RegisterImageGameObjects(const std::vector<engine::GameObject*>& objects);
    void RecordImpression();
    int registeredCount() const { return registered; }
    bool impressionRecorded() const { return impression; }

  private:
    int registered = 0;
    bool impression = false;
};

}  // namespace sdk
