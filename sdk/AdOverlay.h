#pragma once
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

// The stand-ins' screens above every canvas: the full-screen advertisement ("Advertisement", its
// placement, a countdown and a close button), the consent dialog (accept, decline) and a placeholder
// of the banner's size at the bottom. It shows what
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
    engine::Handle<engine::Text> txtPlacement, txtCountdown, txtKind, txtConsentTitle;

    void Update() override;

  private:
    void Refresh();
    void RefreshBanner();
    int shownSeconds = -1;
    std::string shownPlacement;
    int shownState = -1;
    int shownConsentKind = -1;
    int shownBannerHeight = -1;
};

}  // namespace sdk
