#pragma once
#include <functional>

namespace engine {

class RootList;

// Where new root objects go and which root lists are loaded. The scene layer installs itself; until it
// does, roots go to a holding list so objects work on their own.
class RootHost {
  public:
    virtual ~RootHost() = default;
    virtual RootList& ActiveRoots() = 0;
    virtual void ForEachLoaded(const std::function<void(RootList&)>& fn) = 0;

    static void Install(RootHost* host);
    static RootList& Active();
    // Every loaded list, then the holding list when it has roots.
    static void ForEach(const std::function<void(RootList&)>& fn);
};

}  // namespace engine
