/*
 * Checks events and user properties and appends each accepted one to the log file as a JSON object
 * stamped with the scheduler's time. A process-wide switch is read first, and while it is off
 * calls return without a warning. A bad event or property name drops the whole entry, a bad
 * parameter name only that parameter.
 */
#include "sdk/Analytics.h"

#include <atomic>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "sdk/EventLogFile.h"
#include "sdk/Scheduler.h"

namespace sdk {

namespace {
// Atomic, so the switch can be flipped on one thread while another is logging.
std::atomic<bool>& CollectionEnabled() {
    static std::atomic<bool> enabled{true};
    return enabled;
}
}  // namespace

bool Analytics::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    // The cast matters: passing a negative char to the cctype functions is undefined behaviour.
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c) && c != '_') return false;
    }
    return true;
}

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!CollectionEnabled()) return;
    if (!IsValidName(name)) {
        engine::Debug::LogWarning("[Analytics] event dropped, invalid name: " + name);
        return;
    }
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const Parameter& p : parameters) {
        if (!IsValidName(p.name)) {
            engine::Debug::LogWarning("[Analytics] parameter dropped, invalid name: " + p.name);
            continue;
        }
        // Writes whichever type the variant holds, so an int64_t stays an integer and a string is
        // quoted. A repeated parameter name overwrites the earlier value.
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    nlohmann::ordered_json line;
    line["time"] = Scheduler::Now();
    line["event"] = name;
    line["parameters"] = std::move(params);
    EventLogFile::Append(FILE_NAME, line);
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!CollectionEnabled()) return;
    if (!IsValidName(name)) {
        engine::Debug::LogWarning("[Analytics] user property dropped, invalid name: " + name);
        return;
    }
    nlohmann::ordered_json line;
    line["time"] = Scheduler::Now();
    line["userProperty"] = name;
    line["value"] = value;
    EventLogFile::Append(FILE_NAME, line);
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) { CollectionEnabled() = enabled; }

void Analytics::ResetState() { CollectionEnabled() = true; }

}  // namespace sdk
