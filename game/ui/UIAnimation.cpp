/*
 * Runs a group of transitions side by side and hands the caller's completion to the first one
 * alone. Initialize sorts the list so that the first is the longest. Play does not sort, so
 * Initialize has to run again after the list or a duration changes.
 */
#include "game/ui/UIAnimation.h"

#include <algorithm>

namespace {
// The comparer compares the second operand's total with the first's: longest first.
struct TotalDurationComparer {
    bool operator()(const engine::Handle<UITransition>& a, const engine::Handle<UITransition>& b) const {
        float ta = a ? a->TotalDuration() : 0;
        float tb = b ? b->TotalDuration() : 0;
        // The strict less-than makes equal totals equivalent, as std::sort demands.
        return tb < ta;
    }
};
const TotalDurationComparer comparer;
}  // namespace

void UIAnimation::Initialize() { std::sort(transitions.begin(), transitions.end(), comparer); }

void UIAnimation::ResetState() {
    for (auto& t : transitions)
        if (UITransition* tr = t.Get()) {
            tr->Stop();
            tr->ResetState();
        }
}

void UIAnimation::Stop() {
    for (auto& t : transitions)
        if (UITransition* tr = t.Get()) tr->Stop();
}

void UIAnimation::Play(std::function<void()> onCompleted) {
    Stop();
    if (transitions.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    for (size_t i = 0; i < transitions.size(); ++i) {
        UITransition* tr = transitions[i].Get();
        // An empty first handle reports completion at once, while the later transitions still
        // start.
        if (i == 0) {
            if (tr)
                tr->DoTransition(std::move(onCompleted));
            else if (onCompleted)
                onCompleted();
        } else if (tr) {
            tr->DoTransition(nullptr);
        }
    }
}
