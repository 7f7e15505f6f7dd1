/*
 * Turns the game's pause flag into a background or foreground state and emits it to the listeners
 * of one shared signal.
 */
#include "sdk/AppStateEventNotifier.h"

#include "sdk/MobileAds.h"

namespace sdk {

Signal<AppStateEventNotifier::AppState>& AppStateEventNotifier::AppStateChanged() {
    static Signal<AppState> signal;
    return signal;
}

void AppStateEventNotifier::Notify(bool paused) {
    const AppState state = paused ? AppState::BACKGROUND : AppState::FOREGROUND;
    MobileAds::RaiseAdEvent([state] { AppStateChanged().Emit(state); });
}

}  // namespace sdk
