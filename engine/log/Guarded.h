#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {

// Runs a callback and logs what it throws instead of passing it on, so one faulty callback never stops
// the loop or list that called it. The line reads "<context><what>: <reason>"; the context comes in two
// parts, joined only when the callback throws, so a hot path builds no string for the calls that succeed.
template <class F>
void Guarded(std::string_view context, std::string_view what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(context) + std::string(what) + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string(context) + std::string(what) + ": unknown exception");
    }
}

template <class F>
void Guarded(std::string_view context, F&& fn) {
    Guarded(context, {}, std::forward<F>(fn));
}

}  // namespace engine
