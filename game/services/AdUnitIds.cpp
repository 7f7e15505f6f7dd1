/*
 * Looks up advertisement unit ids in PlayerPrefs on each call, falling back to the built-in
 * defaults, and shortens ids for logging.
 */
#include "game/services/AdUnitIds.h"

#include <sstream>

#include "engine/io/PlayerPrefs.h"

std::string AdUnitIds::Banner() { return engine::PlayerPrefs::GetString(BANNER_SETTING, DEFAULT_BANNER); }

std::string AdUnitIds::AppOpen() {
    return engine::PlayerPrefs::GetString(APP_OPEN_SETTING, DEFAULT_APP_OPEN);
}

std::vector<std::string> AdUnitIds::Native() {
    std::vector<std::string> ids;
    std::istringstream in(engine::PlayerPrefs::GetString(NATIVE_SETTING, DEFAULT_NATIVE));
    // "a,,b" gives three entries with an empty middle one, while "a," gives one, since getline
    // finds nothing after the last comma.
    for (std::string id; std::getline(in, id, ',');) {
        const auto first = id.find_first_not_of(' ');
        const auto last = id.find_last_not_of(' ');
        // An empty entry keeps its loader, which refuses to load and says so.
        ids.push_back(first == std::string::npos ? "" : id.substr(first, last - first + 1));
    }
    return ids;
}

std::string AdUnitIds::Mask(const std::string& id) {
    if (id.empty()) return "(none)";
    // Showing four characters of so short an id would reveal half of it or more.
    if (id.size() <= 8) return "****";
    return "****" + id.substr(id.size() - 4);
}
