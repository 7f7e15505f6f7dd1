#pragma once
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "game/ui/UITransition.h"

// A set of transitions played together; the longest one reports completion.
class UIAnimation : public engine::Behaviour {
  public:
    std::vector<engine::Handle<UITransition>> transitions;

    // Sorts by total duration, longest first.
    void Initialize();
    void ResetState();
    void Stop();
    void Play() { Play(nullptr); }
    void Play(std::function<void()> onCompleted);
};
