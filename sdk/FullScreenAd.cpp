/*
 * Counts elapsed time against a fixed duration; Advance moves it on and Remaining never falls
 * below zero.
 */
#include "sdk/FullScreenAd.h"

#include <cmath>
#include <utility>

namespace sdk {

// A negative or NaN countdown becomes 0, so it is done at once.
FullScreenAd::FullScreenAd(Format format, std::string adUnitId, std::string placement, double countdown)
    : adFormat(format),
      unitId(std::move(adUnitId)),
      placementName(std::move(placement)),
      duration(countdown > 0 ? countdown : 0) {}

double FullScreenAd::Remaining() const { return duration > elapsedTime ? duration - elapsedTime : 0.0; }

// Rounds up, so 2.1 shows 3; the small offset keeps a rounding residue such as 3.0000000001 at 3
// instead of 4.
int FullScreenAd::RemainingSeconds() const { return static_cast<int>(std::ceil(Remaining() - 1e-9)); }

const char* FullScreenAd::FormatName() const {
    switch (adFormat) {
        case Format::REWARDED:
            return "REWARDED";
        case Format::APP_OPEN:
            return "APP_OPEN";
        default:
            return "INTER";
    }
}

void FullScreenAd::Advance(double dt) {
    if (dt > 0) elapsedTime += dt;
}

}  // namespace sdk
