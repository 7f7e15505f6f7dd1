#pragma once
#include <string>

namespace sdk {

// The full-screen advertisement on screen: what its overlay shows and how far its countdown is.
class FullScreenAd {
  public:
    enum class Format { INTERSTITIAL = 0, REWARDED = 1, APP_OPEN = 2 };

    FullScreenAd(Format format, std::string adUnitId, std::string placement, double countdown);

    Format format() const { return adFormat; }
    const std::string& adUnitId() const { return unitId; }
    const std::string& placement() const { return placementName; }
    double countdown() const { return duration; }
    double elapsed() const { return elapsedTime; }
    double Remaining() const;
    // Whole seconds left, as the overlay shows them.
    int RemainingSeconds() const;
    bool CountdownDone() const { return elapsedTime >= duration; }
    bool IsRewarded() const { return adFormat == Format::REWARDED; }
    const char* FormatName() const;

    void Advance(double dt);

  private:
    Format adFormat;
    std::string unitId;
    std::string placementName;
    double duration;
    double elapsedTime = 0;
};

}  // namespace sdk
