#pragma once
#include <unordered_map>
#include <unordered_set>

#include "engine/object/Handle.h"

namespace engine {

// Active while Instantiate copies a tree: collects the handles made by the copy and the old-to-new
// object map, so handles into the copied tree can be repointed once every copy exists.
class CloneContext {
  public:
    std::unordered_map<uint64_t, Object*> map;

    void Track(HandleBase* h);
    void Untrack(HandleBase* h);
    void Remap();

    struct Scope {
        explicit Scope(CloneContext& c) : prev(current) { current = &c; }
        ~Scope() { current = prev; }
        CloneContext* prev;
    };
    static thread_local CloneContext* current;

  private:
    std::unordered_set<HandleBase*> tracked;
};

}  // namespace engine
