#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace sdk {

// The sample campaigns the stand-in networks serve: texts, a rating and the art of their icon and
// images, all drawn here so that banners and native views look like real ones.
struct AdCreative {
    std::string headline, body, callToAction, advertiser, price, store;
    double starRating = 4.5;
    engine::Color primary, secondary;
    // The icon's emblem: 0 tower, 1 flower, 2 rocket, 3 fish, 4 gem, 5 car.
    int emblem = 0;
};

class AdCreatives {
  public:
    static const std::vector<AdCreative>& All();
    // A campaign drawn with the SDKs' generator.
    static const AdCreative& Draw();
    // Square app icon (256 art units).
    static std::shared_ptr<engine::Sprite> Icon(const AdCreative& c);
    // Landscape picture of the campaign, 1.91 : 1 (the native format's main image); index varies it.
    static std::shared_ptr<engine::Sprite> Image(const AdCreative& c, int index);
    static constexpr float IMAGE_ASPECT = 1.91f;
    // Outline of a five-pointed star, point up (the rating stars of every ad view).
    static std::vector<engine::Vec2> StarPoints(engine::Vec2 c, float outer, float inner);
};

}  // namespace sdk
