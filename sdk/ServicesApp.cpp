/*
 * Answers the dependency check after services.latency with a status taken from the settings: the
 * scheduler waits, ParseStatus turns the text into the enum, and the worker thread runs the
 * callback.
 */
#include "sdk/ServicesApp.h"

#include <array>
#include <utility>

#include "sdk/Scheduler.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {
// The position is the enum's number, so both must keep the same order: "unavailable_missing" at
// index 3 is UNAVAILABLE_MISSING = 3.
constexpr std::array<const char*, 8> NAMES{"available",
                                           "unavailable_disabled",
                                           "unavailable_invalid",
                                           "unavailable_missing",
                                           "unavailable_permission",
                                           "unavailable_updaterequired",
                                           "unavailable_updating",
                                           "unavailable_other"};
}

void ServicesApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
    Scheduler::After(Sdk::Config().services.latency, [cb = std::move(onChecked)] {
        DependencyStatus status = ParseStatus(Sdk::Config().services.dependencyStatus);
        // Capturing by reference works because RunOnWorker returns only after the callback has
        // finished with cb and status.
        if (cb) Scheduler::RunOnWorker([&] { cb(status); });
    });
}

const char* ServicesApp::StatusName(DependencyStatus status) {
    auto i = static_cast<size_t>(status);
    // A number outside the enum gets the text of the last entry and does not read past the array.
    return i < NAMES.size() ? NAMES[i] : "unavailable_other";
}

ServicesApp::DependencyStatus ServicesApp::ParseStatus(const std::string& name) {
    for (size_t i = 0; i < NAMES.size(); ++i) {
        if (name == NAMES[i]) return static_cast<DependencyStatus>(i);
    }
    return DependencyStatus::UNAVAILABLE_OTHER;
}

}  // namespace sdk
