#pragma once
#include <string>
#include <string_view>

// The plain class name of T ("DataManager"), used for singleton messages and resource paths.
template <class T>
std::string TypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    size_t start = f.find("T = ");
    if (start == std::string_view::npos) return "Unknown";
    start += 4;
    size_t end = f.find_first_of(";]", start);
    std::string_view name = f.substr(start, end - start);
    if (size_t colon = name.rfind("::"); colon != std::string_view::npos) name = name.substr(colon + 2);
    return std::string(name);
}
