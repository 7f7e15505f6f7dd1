#pragma once
#include <string>

#include "game/rules/LevelRules.h"

// The running level's moment as the hint sees it: the record the game would save now, and a short text
// that names a state of the rules.
class AttemptState {
  public:
    // The running level's record as the game would save it now (the kept record is left as it was);
    // empty when no level runs.
    static std::string Snapshot();
    // The same state always gives the same text, whatever the record's layout.
    static std::string Fingerprint(const levels::HeroState& state);
};
