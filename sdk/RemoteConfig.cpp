/*
 * Moves configuration values through three maps held in one shared state: a fetch fills the
 * fetched map from the server file, activation copies it over the active map and saves that, and
 * GetValue looks in the active map before the defaults. Fetched values therefore stay invisible
 * until ActivateAsync has run. The asynchronous calls do their work in Scheduler callbacks and
 * hand results to RunOnWorker. The state reads the saved active values on first use.
 */
#include "sdk/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"
#include "sdk/Scheduler.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {

using Values = std::map<std::string, std::string>;

struct ConfigState {
    bool loaded = false;
    Values defaults, fetched, active;
    bool hasFetched = false;
    // Starts true because nothing is waiting; a successful fetch clears it and activation sets it
    // again.
    bool fetchedActivated = true;
    double fetchTime = 0;
    RemoteConfig::LastFetchStatus last = RemoteConfig::LastFetchStatus::NONE;
    // The activated values' file is there but unreadable: it is not replaced in this run.
    bool activeBlocked = false;
};
constexpr const char* ACTIVE_FILE = "remote_config_active.json";

// A missing file is silent; one that is there but unusable (not a regular file, too large) is logged.
std::optional<std::string> ReadConfigFile(const char* name) {
    const auto path = engine::DataFolder::File(name);
    if (!engine::FileUtil::Present(path)) return std::nullopt;
    std::string error;
    auto text = engine::FileUtil::ReadAll(path, engine::JsonText::MAX_BYTES, &error);
    if (!text) engine::Debug::LogWarning("[RemoteConfig] cannot read " + path.string() + ": " + error);
    return text;
}

// Activated values outlive the run, as the service keeps them on the device.
ConfigState& State() {
    static ConfigState state;
    if (!state.loaded) {
        // Set before reading, so a failed read is not repeated at every access.
        state.loaded = true;
        engine::FileWriter::Flush();  // values activated earlier and still on their way are what is read
        const auto path = engine::DataFolder::File(ACTIVE_FILE);
        if (auto text = ReadConfigFile(ACTIVE_FILE)) {
            auto values = RemoteConfig::ParseServer(*text);
            if (values) {
                state.active = std::move(*values);
            } else {
                engine::Debug::LogWarning("[RemoteConfig] " + path.string() + " holds no values; kept aside");
                // An empty path from KeepAside means the unusable file is still in place, so
                // saving over it is blocked for the run.
                state.activeBlocked = engine::FileUtil::KeepAside(path).empty();
            }
        } else {
            // ReadConfigFile gives nothing both for a missing file and for an unreadable one; only
            // the latter blocks saving.
            state.activeBlocked = engine::FileUtil::Present(path);
        }
    }
    return state;
}

void SaveActive(const Values& active, bool blocked) {
    if (blocked) return;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [k, v] : active) json[k] = v;
    const auto path = engine::DataFolder::File(ACTIVE_FILE);
    // The result arrives through the callback, so a failed write is only logged and the activated
    // values still apply in this run.
    engine::FileWriter::Write(path, json.dump(), [path](bool ok, const std::string& error) {
        if (!ok) engine::Debug::LogWarning("[RemoteConfig] cannot write " + path.string() + ": " + error);
    });
}

std::optional<Values> ReadServer() {
    auto text = ReadConfigFile(RemoteConfig::FILE_NAME);
    if (!text) return std::nullopt;
    auto values = RemoteConfig::ParseServer(*text);
    if (!values) engine::Debug::LogWarning("[RemoteConfig] the server answered with malformed data");
    return values;
}

std::string Trimmed(const std::string& s) {
    auto b = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
    auto e = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    // For text of spaces only, b is at the end and e at the beginning; the test keeps that
    // reversed range from being built into a string.
    return b < e ? std::string(b, e) : std::string();
}

}  // namespace

std::optional<int64_t> RemoteConfig::ConfigValue::TryLongValue() const {
    std::string t = Trimmed(StringValue);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be one number in range: " 42 " gives 42, while "3.5", "12abc" and a
    // value beyond 64 bits give nothing.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<double> RemoteConfig::ConfigValue::TryDoubleValue() const {
    std::string t = Trimmed(StringValue);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // strtod stops at the first character it cannot use, so "1.5x" ends early and is refused.
    if (end != t.c_str() + t.size()) return std::nullopt;
    return v;
}

std::optional<bool> RemoteConfig::ConfigValue::TryBooleanValue() const {
    std::string t = Trimmed(StringValue);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    if (t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on") return true;
    // Empty text counts as false, unlike in the number readers, where it is no value.
    if (t == "0" || t == "false" || t == "f" || t == "no" || t == "n" || t == "off" || t.empty())
        return false;
    return std::nullopt;
}

void RemoteConfig::SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                    std::function<void()> onDone) {
    // Replaces the whole set of defaults at once instead of merging; GetValue sees them before
    // onDone is called.
    State().defaults = defaults;
    Scheduler::After(0, [cb = std::move(onDone)] {
        if (cb) Scheduler::RunOnWorker(cb);
    });
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(bool)> onDone) {
    Scheduler::After(
        Sdk::Config().remoteConfig.fetchLatency, [expiry = cacheExpirationSeconds, cb = std::move(onDone)] {
            ConfigState& s = State();
            bool ok = true;
            // With an expiry of 3600, a success at 100 still serves a call at 200, and the server
            // is not read. An expiry of 0 always reads again, and so does a fetch after a failure.
            const bool cached = s.last == LastFetchStatus::SUCCESS && Scheduler::Now() - s.fetchTime < expiry;
            if (!cached) {
                // The network is judged when the answer is due, after the latency, not when the
                // fetch was asked for.
                auto server = Sdk::Config().NetworkReachable() ? ReadServer() : std::nullopt;
                ok = server.has_value();
                if (ok) {
                    s.fetched = std::move(*server);
                    s.hasFetched = true;
                    s.fetchedActivated = false;
                    s.fetchTime = Scheduler::Now();
                }
                // A failure changes only the status: values fetched earlier stay and can still be
                // activated.
                s.last = ok ? LastFetchStatus::SUCCESS : LastFetchStatus::FAILURE;
            }
            if (cb) Scheduler::RunOnWorker([&] { cb(ok); });
        });
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> onDone) {
    Scheduler::After(Sdk::Config().remoteConfig.activateLatency, [cb = std::move(onDone)] {
        ConfigState& s = State();
        // False when nothing was fetched or the latest fetch is already active, so onDone hears
        // true once per new fetch.
        const bool activated = s.hasFetched && !s.fetchedActivated;
        if (activated) {
            // Replaces the active set whole: a key the server no longer sends falls back to its
            // default.
            s.active = s.fetched;
            s.fetchedActivated = true;
            SaveActive(s.active, State().activeBlocked);
        }
        if (cb) Scheduler::RunOnWorker([&] { cb(activated); });
    });
}

RemoteConfig::ConfigValue RemoteConfig::GetValue(const std::string& key) {
    const ConfigState& s = State();
    if (auto it = s.active.find(key); it != s.active.end()) return {it->second, ValueSource::REMOTE};
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return {it->second, ValueSource::DEFAULT};
    // An unknown key gives empty text with source STATIC, which reads as 0 or false.
    return {};
}

RemoteConfig::LastFetchStatus RemoteConfig::lastFetchStatus() { return State().last; }

std::optional<Values> RemoteConfig::ParseServer(std::string_view text) {
    auto json = engine::JsonText::Parse(text);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    Values values;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Strings are stored without quotes and other values as JSON text, so 5 becomes "5" and
        // true becomes "true", which the typed readers accept. Invalid UTF-8 is replaced because
        // dump would otherwise throw.
        values[it.key()] = it->is_string()
                               ? it->get<std::string>()
                               : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return values;
}

// Clears loaded too, so the next access reads the saved active values again; defaults and fetched
// values are gone.
void RemoteConfig::ResetState() { State() = ConfigState{}; }

}  // namespace sdk
