/*
 * Holds settings as one JSON object in memory, filled from the data folder on first use. Getters
 * and setters all reach it through Loaded, which reads the file once until Reload asks again.
 * Setters change memory only; Save hands a snapshot of the whole object to FileWriter.
 */
#include "engine/io/PlayerPrefs.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
struct Store {
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    bool dirty = false;
    // The file is there but could not be read: it is not replaced in this run.
    bool blocked = false;
};

Store& S() {
    static Store store;
    return store;
}

Store& Loaded() {
    Store& s = S();
    if (s.loaded) return s;
    // Set before reading, so a missing or unreadable file is not tried again on every access.
    s.loaded = true;
    s.values = nlohmann::json::object();
    s.blocked = false;
    FileWriter::Flush();  // a save still on its way is what is read
    auto path = DataFolder::File(PlayerPrefs::FILE_NAME);
    // Present, not Exists: a folder or dangling link here goes on to fail in ReadAll and blocks
    // saving, instead of passing for a first run.
    if (!FileUtil::Present(path)) return s;
    std::string error;
    auto text = FileUtil::ReadAll(path, PlayerPrefs::MAX_BYTES, &error);
    if (!text) {
        Debug::LogError("[PREFS] settings file " + path.string() + " cannot be read (" + error +
                        "); defaults used and the file is left as it is");
        s.blocked = true;
        return s;
    }
    auto j = JsonText::Parse(*text, &error);
    // A discarded value is not an object either, so this one test catches both bad JSON and a
    // valid document such as `[1]`.
    if (j.is_object()) {
        s.values = std::move(j);
        return s;
    }
    Debug::LogError("[PREFS] settings file " + path.string() + " is " +
                    (j.is_discarded() ? error : std::string("not an object")) + "; starting empty");
    // Kept aside before an empty store replaces it; if that fails the file stays as it is.
    s.blocked = FileUtil::KeepAside(path).empty();
    return s;
}

// The pointer leads into the store, so use it before the next change or reload.
const nlohmann::json* Find(std::string_view key) {
    auto& v = Loaded().values;
    auto it = v.find(std::string(key));
    return it == v.end() ? nullptr : &*it;
}

void Put(std::string_view key, nlohmann::json value) {
    Store& s = Loaded();
    s.values[std::string(key)] = std::move(value);
    s.dirty = true;
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const auto* v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    // Checked as unsigned first: 18446744073709551615 read as long long would wrap to -1 and pass
    // the range test below.
    if (v->is_number_unsigned())
        return v->get<unsigned long long>() <= INT_MAX ? v->get<int>() : defaultValue;
    const long long n = v->get<long long>();
    return n >= INT_MIN && n <= INT_MAX ? static_cast<int>(n) : defaultValue;
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Find(key);
    // Integers count as numbers, so a value stored by SetInt reads back here; GetInt does not
    // accept a stored 3.0.
    if (!v || !v->is_number()) return defaultValue;
    if (auto f = Mathf::ToFloat(v->get<double>())) return *f;
    Debug::LogWarning("[PREFS] setting \"" + std::string(key) + "\" is " + v->dump() +
                      ", beyond what a float holds; default used");
    return defaultValue;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    s.values.erase(std::string(key));
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& s = Loaded();
    s.values = nlohmann::json::object();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    Store& s = Loaded();
    if (s.blocked) return;
    // On the records' worker once it runs: pause, focus loss and quit wait for it as for them.
    s.dirty = false;
    const auto path = DataFolder::File(FILE_NAME);
    // The text is dumped now, so later changes wait for the next Save. The callback may run inside
    // Write, which is why dirty is cleared beforehand: a failure's mark must come last.
    FileWriter::Write(path, s.values.dump(2), [path](bool ok, const std::string& error) {
        if (ok) return;
        Debug::LogError("[PREFS] settings file " + path.string() + " could not be written: " + error);
        S().dirty = true;
    });
}

// Nothing is read here; the next access drops values not yet saved and reads the file afresh,
// after waiting for queued writes.
void PlayerPrefs::Reload() {
    S().loaded = false;
    S().dirty = false;
}

}  // namespace engine
