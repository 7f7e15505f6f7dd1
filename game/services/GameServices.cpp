/*
 * Brings the services up as a chain of asynchronous steps: dependency check, remote defaults,
 * fetch, activation, storing. Every answer is passed back to the main loop before it touches the
 * object. isInitialized turns true after the dependency check and opens the typed getters and
 * event sending. The two settings records are read from stored settings instead, so they are
 * available before the chain ends and hold the last values stored.
 */
#include "game/services/GameServices.h"

#include <map>
#include <optional>

#include "engine/core/Math.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "game/services/MainThreadDispatcher.h"
#include "sdk/RemoteConfig.h"

namespace {
using engine::Debug;
using engine::Handle;
using sdk::RemoteConfig;

// Continues on the main loop; the SDK answers from its own thread.
template <class Fn>
void OnMainThread(Handle<GameServices> self, Fn fn) {
    // The object may be gone by the time the queue runs. The handle then gives null, the step is
    // skipped and the chain ends there.
    MainThreadDispatcher::Enqueue([self, fn] {
        if (GameServices* s = self.Get()) fn(*s);
    });
}

// Builds log text only. Doubles print with six decimals, so 0.00156 shows as 0.001560. The last
// branch takes whatever is neither text nor double as int64_t; std::get would throw for another
// type.
std::string Redacted(const std::string& name, const std::vector<sdk::Analytics::Parameter>& parameters) {
    std::string text = name;
    for (const auto& p : parameters) {
        std::string value;
        if (p.name == "ad_unit_name" || p.name == "AdUnitID")
            value = "***";
        else if (auto* s = std::get_if<std::string>(&p.value))
            value = *s;
        else if (auto* d = std::get_if<double>(&p.value))
            value = std::to_string(*d);
        else
            value = std::to_string(std::get<int64_t>(p.value));
        text += "\n" + p.name + ": " + value;
    }
    return text;
}

// Unreadable text is treated like a missing key: the defaults replace it in the store, so the next
// read finds a record.
template <class Record>
Record ReadStored(const char* key) {
    if (engine::PlayerPrefs::HasKey(key)) {
        bool valid = false;
        Record record = Record::FromJson(engine::PlayerPrefs::GetString(key), valid);
        if (valid) return record;
    }
    Record defaults;
    engine::PlayerPrefs::SetString(key, defaults.ToJson());
    return defaults;
}
}  // namespace

ConfigAds GameServices::ConfigAds() { return ReadStored<::ConfigAds>(CONFIG_ADS_KEY); }
// Inside the class the method ConfigAds hides the type of the same name, hence the leading :: here
// and in the bodies below.
void GameServices::SetConfigAds(const ::ConfigAds& value) {
    engine::PlayerPrefs::SetString(CONFIG_ADS_KEY, value.ToJson());
}
ConfigRate GameServices::ConfigRate() { return ReadStored<::ConfigRate>(CONFIG_RATE_KEY); }
void GameServices::SetConfigRate(const ::ConfigRate& value) {
    engine::PlayerPrefs::SetString(CONFIG_RATE_KEY, value.ToJson());
}

void GameServices::OnAwake() {
    Singleton<GameServices>::OnAwake();
    if (isInitialized) return;
    Handle<GameServices> self(this);
    sdk::ServicesApp::CheckAndFixDependenciesAsync([self](sdk::ServicesApp::DependencyStatus status) {
        OnMainThread(self, [status](GameServices& s) { s.OnDependencies(status); });
    });
}

void GameServices::OnDependencies(sdk::ServicesApp::DependencyStatus status) {
    // After a failure isInitialized stays false: getters keep returning defaults, events are
    // dropped while this instance is registered, and a later awake checks again.
    if (status != sdk::ServicesApp::DependencyStatus::AVAILABLE) {
        Debug::LogError(std::string("[GameServices] Could not resolve all dependencies: ") +
                        sdk::ServicesApp::StatusName(status));
        return;
    }
    Debug::Log("[GameServices] Services initialized");
    // Must be set before the remote steps. StoreRemoteRecords reads through GetStringValue, which
    // would otherwise return the defaults and overwrite the stored records with them.
    isInitialized = true;
    StartRemoteConfig();
}

void GameServices::StartRemoteConfig() {
    // The keys and JSON form match the stored records, so a remote value or a default can be
    // stored the same way.
    std::map<std::string, std::string> defaults{{CONFIG_ADS_KEY, ::ConfigAds{}.ToJson()},
                                                {CONFIG_RATE_KEY, ::ConfigRate{}.ToJson()}};
    Handle<GameServices> self(this);
    Debug::Log("[GameServices] RemoteConfig set defaults");
    // The nesting is the order: each step starts only from the previous one's answer. A fresh
    // handle is made at each level because the reference passed in is good only for that call.
    RemoteConfig::SetDefaultsAsync(defaults, [self] {
        OnMainThread(self, [](GameServices& s) {
            Debug::Log("[GameServices] RemoteConfig fetching");
            RemoteConfig::FetchAsync(0, [self = Handle<GameServices>(&s)](bool fetched) {
                OnMainThread(self, [fetched](GameServices& gs) {
                    Debug::Log(fetched
                                   ? "[GameServices] RemoteConfig fetch completed"
                                   : "[GameServices] RemoteConfig fetch failed; activating what is there");
                    // Runs after a failed fetch too, and its own result is ignored, so the storing
                    // step always follows an activation answer.
                    RemoteConfig::ActivateAsync([self = Handle<GameServices>(&gs)](bool) {
                        OnMainThread(self, [](GameServices& last) { last.StoreRemoteRecords(); });
                    });
                });
            });
        });
    });
}

void GameServices::StoreRemoteRecords() {
    // Both records are replaced before the single Save call.
    SetConfigAds(::ConfigAds::FromJson(GetStringValue(CONFIG_ADS_KEY, ::ConfigAds{}.ToJson())));
    SetConfigRate(::ConfigRate::FromJson(GetStringValue(CONFIG_RATE_KEY, ::ConfigRate{}.ToJson())));
    engine::PlayerPrefs::Save();
    Debug::Log("[GameServices] RemoteConfig activated and stored");
}

std::string GameServices::GetStringValue(const std::string& key, const std::string& defaultValue) const {
    if (!isInitialized) return defaultValue;
    auto value = RemoteConfig::GetValue(key);
    // STATIC marks a key with neither a remote value nor a registered default.
    return value.Source == RemoteConfig::ValueSource::STATIC ? defaultValue : value.StringValue;
}

namespace {
// Shared path of the typed getters; tryRead returns an empty result when the value does not
// convert. A key without a value falls back silently, but "abc" read as a whole number also logs a
// warning.
template <class T, class Try>
T Typed(bool initialized, const std::string& key, T defaultValue, Try tryRead, const char* type) {
    if (!initialized) return defaultValue;
    auto value = RemoteConfig::GetValue(key);
    if (value.Source == RemoteConfig::ValueSource::STATIC) return defaultValue;
    auto typed = tryRead(value);
    if (!typed) {
        Debug::LogWarning("[GameServices] RemoteConfig " + key + " is not " + type + "; the default is kept");
        return defaultValue;
    }
    return static_cast<T>(*typed);
}
}  // namespace

int64_t GameServices::GetLongValue(const std::string& key, int64_t defaultValue) const {
    return Typed(
        isInitialized, key, defaultValue, [](const auto& v) { return v.TryLongValue(); }, "a whole number");
}

bool GameServices::GetBooleanValue(const std::string& key, bool defaultValue) const {
    return Typed(
        isInitialized, key, defaultValue, [](const auto& v) { return v.TryBooleanValue(); }, "true or false");
}

double GameServices::GetDoubleValue(const std::string& key, double defaultValue) const {
    return Typed(
        isInitialized, key, defaultValue, [](const auto& v) { return v.TryDoubleValue(); }, "a number");
}

float GameServices::GetFloatValue(const std::string& key, float defaultValue) const {
    // Two failures share one result: text that is no number, and a number ToFloat turns down.
    // Either way Typed warns and keeps the default.
    auto toFloat = [](const auto& v) -> std::optional<float> {
        auto d = v.TryDoubleValue();
        return d ? engine::Mathf::ToFloat(*d) : std::nullopt;
    };
    return Typed(isInitialized, key, defaultValue, toFloat, "a number within float range");
}

// With no instance events go straight to the SDK; with one they wait for nothing and are dropped
// until the dependency check succeeds. HasInstance comes first so that Registered() is not
// dereferenced without an instance.
bool GameServices::EventsAccepted() { return !HasInstance() || Registered()->isInitialized; }

void GameServices::LogEvent(const GameEvent& gameEvent) {
    // Goes through the other overload so the gate and the log echo apply to both kinds of event.
    LogEvent(gameEvent.Name(), gameEvent.BuildParameters());
}

void GameServices::LogEvent(const std::string& name,
                            const std::vector<sdk::Analytics::Parameter>& parameters) {
    if (!EventsAccepted()) return;
    sdk::Analytics::LogEvent(name, parameters);
    // The logEvents switch lives on the instance, so without one the event is sent but not echoed.
    if (HasInstance() && Registered()->logEvents) Debug::Log("[GameServices] " + Redacted(name, parameters));
}

void GameServices::SetProperty(const std::string& name, const std::string& value) {
    // Same gate as events: a property set too early is dropped, not queued, and the caller is not
    // told.
    if (!EventsAccepted()) return;
    sdk::Analytics::SetUserProperty(name, value);
}
