#pragma once
#include <vector>

#include "engine/object/GameObject.h"

// The long-lived managers the start-up driver creates, in creation order: groups of managers that need
// nothing of each other's set-up, one child each. Templates are built once and kept in Resources under
// "Managers/<Name>".
class ManagerTemplates {
  public:
    static std::vector<engine::GameObject*> All();
    // The reward-flight overlay and the notice line alone (screens under test).
    static engine::GameObject* Collection();
    static engine::GameObject* Notice();
};
