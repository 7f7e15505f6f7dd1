#pragma once
#include <string>

#include "game/actors/CharQuest.h"

// The princess: freed when the hero brings her requirement.
class PrincessCS : public CharQuest {
public:
    // Her skeletal animation (a RigBase).
    engine::Handle<engine::Component> rigbase;
    std::string animIdle = "idle";
    std::string animUnLock = "unlock";
    std::string animHappy = "happy";
    std::string animKey = "key";
};
