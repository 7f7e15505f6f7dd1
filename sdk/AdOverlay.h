#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace sdk {

class BannerView;
struct AdCreative;

// The stand-ins' screens above every canvas: the full-screen advertisement ("Advertisement", the
// campaign, a countdown and a close button; its placement is the game's business and goes to the log,
// not on screen), the consent dialog (accept, decline) and a placeholder of the banner's size at the
// bottom. It shows what
// AdMediation and ConsentDialog hold and sends taps back to them; it knows nothing else.
// Close button: (1000, 80) on the 1080x1920 reference, from the top left; accept (540, 1150),
// decline (540, 1330).
class AdOverlay : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 32000;

    // Builds the overlay once (it survives scene changes); later calls return the same one.
    static AdOverlay* Ensure();
    static AdOverlay* Current();

    engine::Handle<engine::GameObject> adPanel, consentPanel, bannerPanel;
    engine::Handle<engine::Text> txtCountdown, txtKind, txtConsentTitle;
    engine::Handle<engine::RectTransform> bannerContent;
    engine::Handle<engine::Image> bannerIcon, bannerCtaFill;
    engine::Handle<engine::Text> bannerHeadline, bannerBody, bannerCta;
    engine::Handle<engine::Image> adIcon, adCtaFill;
    engine::Handle<engine::Text> adHeadline, adBody, adCta;

    // Height of the banner's content as laid out; it is scaled to the banner's height on the canvas.
    static constexpr float BANNER_DESIGN_HEIGHT = 162;
    // A banner's height in pixels of the 1080-wide canvas.
    static int BannerCanvasHeight(const BannerView& banner);

    void Update() override;

  private:
    void Refresh();
    void RefreshBanner();
    void ShowCreative(const AdCreative& creative);
    void ShowCard();
    int shownSeconds = -1;
    std::string shownPlacement;
    int shownState = -1;
    int shownConsentKind = -1;
    int shownBannerHeight = -1;
    const AdCreative* shownCreative = nullptr;
    int adsShown = 0;
};

}  // namespace sdk
