#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "engine/log/Debug.h"

namespace engine {

// Runs a callback and logs what it throws instead of passing it on, so one faulty callback never stops
// the loop or list that called it. The line reads "<context>: <reason>".
template <class F>
void Guarded(std::string_view context, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(context) + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string(context) + ": unknown exception");
    }
}

}  // namespace engine
