#pragma once
#include <string>

#include "engine/object/RootList.h"

namespace engine {

// A loaded scene: its root objects. Roots marked DontDestroyOnLoad move to a scene of their own.
class Scene : public RootList {
  public:
    Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}

    const std::string name;
    const int buildIndex;
};

}  // namespace engine
