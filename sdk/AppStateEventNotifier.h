#pragma once
#include "sdk/Signal.h"

namespace sdk {

// The ad network's application-state notifications; the game forwards its pause messages here.
class AppStateEventNotifier {
  public:
    enum class AppState { BACKGROUND = 0, FOREGROUND = 1 };

    static Signal<AppState>& AppStateChanged();
    static void Notify(bool paused);
};

}  // namespace sdk
