#pragma once
#include <nlohmann/json_fwd.hpp>

// The advertisements on screen for scripted sessions: the banner, the app-open advertisement and the
// in-level native views.
class AdsScriptState {
  public:
    static nlohmann::json State();
};
