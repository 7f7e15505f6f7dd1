#pragma once
#include <vector>

#include "engine/object/GameObject.h"

// The long-lived managers the start-up driver creates, in creation order; templates are built once
// and kept in Resources under "Managers/<Name>".
class ManagerTemplates {
  public:
    static std::vector<engine::GameObject*> All();
};
