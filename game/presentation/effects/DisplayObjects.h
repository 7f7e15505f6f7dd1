#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// Shows a chosen subset of its objects: [-1] all, [-2] none, otherwise exactly the listed indexes.
class DisplayObjects : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::GameObject>> lstObj;

    DisplayObjects() = default;
    DisplayObjects(const DisplayObjects&) = default;

    void Active(const std::vector<int>& indexs);
    void ActiveAll(bool active) { Active({active ? -1 : -2}); }
    bool CheckActiveByIndex(int index) const;
};
