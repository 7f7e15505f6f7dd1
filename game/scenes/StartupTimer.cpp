/*
 * Logs steady-clock stamps in nanoseconds at two moments, the second Update and the LoadFinal
 * event. The listener lives only while the component is enabled, so a LoadFinal sent outside that
 * span is not logged.
 */
#include "game/scenes/StartupTimer.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/log/Debug.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"

namespace {
// The steady clock has no calendar meaning; only differences between stamps from the same clock
// count.
void Mark(const char* what) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    engine::Debug::LogWarning(std::string("[Startup] ") + what + " " + std::to_string(ns.count()));
}
}  // namespace

bool StartupTimer::Enabled() { return std::getenv("PARAPET_STARTUP_TIMES") != nullptr; }

void StartupTimer::OnEnable() { EventDispatcher::AddListener(this, &StartupTimer::OnLoadFinal); }

void StartupTimer::OnDisable() { EventDispatcher::RemoveListener(this, &StartupTimer::OnLoadFinal); }

void StartupTimer::Update() {
    // The second update runs after the first frame was drawn and presented.
    if (++frames == 2) Mark("first_frame");
}

void StartupTimer::OnLoadFinal(const EventKey::LoadFinal&) { Mark("load_final"); }
