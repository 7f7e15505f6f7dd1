#pragma once
#include "app/Options.h"

// Starts the SDK stand-ins with the run's settings, ticks them every frame and tells them when the
// application goes to the background.
void StartSdk(const Options& opt);
void StopSdk();
