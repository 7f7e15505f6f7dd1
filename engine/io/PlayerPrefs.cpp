#include "engine/io/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
struct Store {
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    bool dirty = false;
};

Store& S() {
    static Store store;
    return store;
}

Store& Loaded() {
    Store& s = S();
    if (s.loaded) return s;
    s.loaded = true;
    s.values = nlohmann::json::object();
    auto path = DataFolder::File(PlayerPrefs::FILE_NAME);
    auto text = FileUtil::ReadAll(path);
    if (!text) return s;
    try {
        auto j = nlohmann::json::parse(*text);
        if (j.is_object()) {
            s.values = std::move(j);
        } else {
            Debug::LogError("[PREFS] settings file is not an object; starting empty");
            FileUtil::KeepAside(path);
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[PREFS] settings file unreadable: ") + e.what());
        FileUtil::KeepAside(path);
    }
    return s;
}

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
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Find(key);
    return v && v->is_number() ? v->get<float>() : defaultValue;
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
    if (FileUtil::WriteAtomic(DataFolder::File(FILE_NAME), s.values.dump(2))) s.dirty = false;
}

void PlayerPrefs::Reload() {
    S().loaded = false;
    S().dirty = false;
}

}  // namespace engine
