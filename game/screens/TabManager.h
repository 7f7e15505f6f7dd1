#pragma once
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

class TabMember;

// Highlights one tab of a set and reports the chosen index to the owning screen.
class TabManager : public engine::Behaviour {
  public:
    std::vector<engine::Handle<TabMember>> lstTabmenber;
    std::function<void(int)> callBack;

    void Awake() override;
    void SetCallBack(std::function<void(int)> fn) { callBack = std::move(fn); }
    void OnSelect(int index, bool doCallback);
};
