#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Guarded.h"

namespace engine {

// Callbacks called in the order they were added; Add returns a token for Remove. A listener added while
// the list runs is called from the next Invoke on; one removed is not called again, even later in the
// same Invoke. What a listener throws is logged and the next one still runs, unless the list passes
// failures on to its caller. Calling allocates nothing.
template <class... Args>
class ListenerList {
  public:
    using Fn = std::function<void(Args...)>;
    // LOG: a throwing listener is logged and the rest still run. PASS: the throw reaches the caller of
    // Invoke and the listeners after it are not called (the list stays consistent either way).
    enum class OnThrow { LOG, PASS };

    explicit ListenerList(std::string_view logContext = "[Listener] exception in listener",
                          OnThrow onThrow = OnThrow::LOG)
        : context(logContext), failures(onThrow) {}

    // An empty function adds nothing and gets the token 0.
    int Add(Fn fn) {
        if (!fn) return 0;
        entries.push_back({++lastToken, std::make_shared<Fn>(std::move(fn))});
        return lastToken;
    }
    void Remove(int token) {
        for (auto& e : entries)
            if (e.token == token) e.token = 0;
        Compact();
    }
    void Clear() {
        for (auto& e : entries) e.token = 0;
        Compact();
    }
    bool empty() const { return count() == 0; }
    int count() const {
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [](auto& e) { return e.token; }));
    }

    void Invoke(Args... args) const {
        const Walk walk(*this);
        const size_t n = entries.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries[i].token == 0) continue;
            std::shared_ptr<Fn> fn = entries[i].fn;  // kept alive if the listener removes itself
            if (failures == OnThrow::PASS)
                (*fn)(args...);
            else
                Guarded(context, [&] { (*fn)(args...); });
        }
    }

  private:
    struct Entry {
        int token;  // 0 once removed
        std::shared_ptr<Fn> fn;
    };
    // Removals during a walk only mark entries; the outermost walk drops them when it ends, thrown or not.
    struct Walk {
        const ListenerList& list;
        explicit Walk(const ListenerList& l) : list(l) { ++list.depth; }
        ~Walk() {
            --list.depth;
            list.Compact();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };
    void Compact() const {
        if (depth == 0) std::erase_if(entries, [](const Entry& e) { return e.token == 0; });
    }

    mutable std::vector<Entry> entries;
    mutable int depth = 0;
    int lastToken = 0;
    std::string_view context;
    OnThrow failures;
};

}  // namespace engine
