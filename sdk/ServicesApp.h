#pragma once
#include <functional>
#include <string>

namespace sdk {

// Stand-in for the services SDK's application: the dependency check that gates analytics and remote
// configuration. Its answer comes from the SDK's own thread.
class ServicesApp {
  public:
    enum class DependencyStatus {
        AVAILABLE = 0,
        UNAVAILABLE_DISABLED = 1,
        UNAVAILABLE_INVALID = 2,
        UNAVAILABLE_MISSING = 3,
        UNAVAILABLE_PERMISSION = 4,
        UNAVAILABLE_UPDATEREQUIRED = 5,
        UNAVAILABLE_UPDATING = 6,
        UNAVAILABLE_OTHER = 7,
    };

    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked);
    static const char* StatusName(DependencyStatus status);
    // "available", "unavailable_other", ...; unknown names are UNAVAILABLE_OTHER.
    static DependencyStatus ParseStatus(const std::string& name);
};

}  // namespace sdk
