/*
 * Reads the rig name table on first use and answers lookups by rig and field from the cached copy.
 * Name, List and All go through Of, which goes through Loaded, so bad data ends in empty results
 * instead of exceptions.
 */
#include "game/presentation/rig/RigNames.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace {
// An empty optional means the table is not read yet, which is different from a table that was read
// and holds nothing.
std::optional<nlohmann::json>& Table() {
    static std::optional<nlohmann::json> table;
    return table;
}

const nlohmann::json& Loaded() {
    auto& table = Table();
    if (!table) {
        auto doc = engine::Resources::LoadJson(RigNames::PATH);
        if (!doc || !doc->is_object()) {
            engine::Debug::LogError(std::string("[RIG] ") + RigNames::PATH +
                                    " unreadable: the rigs play no named animation");
            // The failure is cached as an empty object, so later lookups neither retry the file
            // nor log this error again until Reload.
            doc = nlohmann::json::object();
        }
        table = std::move(*doc);
    }
    return *table;
}
}  // namespace

// The reference points into the cached table, so it must not be kept across Reload.
const nlohmann::json& RigNames::Of(const std::string& rig) {
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json& table = Loaded();
    auto it = table.find(rig);
    return it != table.end() && it->is_object() ? *it : empty;
}

std::string RigNames::Name(const std::string& rig, const std::string& field) {
    const nlohmann::json& section = Of(rig);
    auto it = section.find(field);
    if (it != section.end() && it->is_string()) return it->get<std::string>();
    engine::Debug::LogWarning("[RIG] " + rig + "." + field + " has no animation name");
    return "";
}

std::vector<std::string> RigNames::List(const std::string& rig, const std::string& field) {
    std::vector<std::string> out;
    const nlohmann::json& section = Of(rig);
    auto it = section.find(field);
    if (it == section.end() || !it->is_array()) {
        engine::Debug::LogWarning("[RIG] " + rig + "." + field + " has no animation list");
        return out;
    }
    // Entries that are not strings are skipped without a warning: ["a", 3, "b"] gives a and b.
    for (const auto& name : *it)
        if (name.is_string()) out.push_back(name.get<std::string>());
    return out;
}

// The "skeleton" field is left out of the names. {"run":"r","skeleton":"s","win":["w1","w2"]}
// gives r, w1, w2; repeated names are kept.
std::vector<std::string> RigNames::All(const std::string& rig) {
    std::vector<std::string> out;
    for (const auto& [field, value] : Of(rig).items()) {
        if (field == "skeleton") continue;
        if (value.is_string()) out.push_back(value.get<std::string>());
        if (value.is_array())
            for (const auto& name : value)
                if (name.is_string()) out.push_back(name.get<std::string>());
    }
    return out;
}

void RigNames::Reload() { Table().reset(); }
