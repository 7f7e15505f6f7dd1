#pragma once
#include <map>
#include <string>

namespace sdk {

// An ad network request: extra parameters only ("collapsible" = "bottom" for banners).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

}  // namespace sdk
