#pragma once
#include <cstdint>
#include <random>

#include "sdk/SdkConfig.h"

namespace sdk {

struct SdkOptions {
    uint64_t seed = 0;
    // Advertisements close themselves when their countdown ends; consent dialogs answer themselves.
    bool virtualTime = false;
    // No browser, no haptics: such requests are logged only.
    bool headless = false;
    // Draw advertisements and consent dialogs (needs the engine's UI; off for logic-only tests).
    bool overlay = false;
};

// The stand-ins as a whole: their settings, their seeded generator and their per-frame tick.
class Sdk {
  public:
    static void Init(const SdkOptions& options);
    // Once a frame from the main loop, with the unscaled frame time.
    static void Tick(float dt);
    // A full-screen advertisement or the consent dialog is over the game; it takes the back key.
    static bool CoversScreen();
    // Forgets every stand-in's state and listeners and reloads sdk.json (tests, data-folder changes).
    static void Reset();
    static void Shutdown();

    static const SdkConfig& Config();
    // For tests that set a knob without writing the file.
    static SdkConfig& MutableConfig();
    static const SdkOptions& Options();
    // A draw in [0, 1).
    static double Chance();
    static double Range(double lo, double hi);
    static int Index(size_t count);
};

inline void Tick(float dt) { Sdk::Tick(dt); }

}  // namespace sdk
