#pragma once
#include <nlohmann/json_fwd.hpp>

// The quest part of a scripted session's state line: the daily list and whether the Home badge is lit.
class QuestScriptState {
  public:
    static nlohmann::json State();
};
