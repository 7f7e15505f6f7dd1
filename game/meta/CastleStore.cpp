/*
 * Stores each castle as its own level file and keeps names and proof results in a separate index.
 * The files decide which castles exist: List walks the folder and uses the index only for details,
 * so losing the index costs names and proof marks but no castle. Save writes the level first and
 * the index second. Ids are checked with ValidId before a path is built from them, and levels
 * coming from disk pass through Read.
 */
#include "game/meta/CastleStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/io/FileUtil.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"
#include "game/play/level/LevelGameData.h"
#include "game/rules/CastleCode.h"

namespace {

nlohmann::json ReadIndex() {
    const std::filesystem::path path = engine::DataFolder::File(CastleStore::INDEX);
    // No index yet is a normal state, so it gives an empty list without a warning.
    if (!engine::FileUtil::Present(path)) return nlohmann::json::array();
    std::string error;
    std::optional<std::string> text = engine::FileUtil::ReadAll(path, CastleStore::MAX_FILE_BYTES, &error);
    // Failed reading leaves a null value and failed parsing a discarded one. Neither is an array,
    // so both end in the branch below.
    nlohmann::json doc = text ? engine::JsonText::Parse(*text, &error) : nlohmann::json();
    if (!doc.is_array()) {
        engine::Debug::LogWarning("[Castle] " + std::string(CastleStore::INDEX) + " is unreadable (" +
                                  (error.empty() ? "not a list" : error) +
                                  "); names are taken from the files");
        return nlohmann::json::array();
    }
    return doc;
}

// The result points into the given index, so it is valid only while that index lives unchanged.
// Null means there is no entry.
const nlohmann::json* Entry(const nlohmann::json& index, const std::string& id) {
    for (const nlohmann::json& e : index)
        if (e.is_object() && e.value("id", std::string()) == id) return &e;
    return nullptr;
}

}  // namespace

std::filesystem::path CastleStore::Folder() { return engine::DataFolder::File(FOLDER); }

// The id becomes a file name, so dots, slashes and capitals are refused: "castle-7" passes, "../a"
// does not.
bool CastleStore::ValidId(const std::string& id) {
    if (id.empty() || id.size() > 32) return false;
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-'; });
}

// Works on bytes, so a letter outside ASCII vanishes whole: " Kéep " becomes "Kep". The length cap
// applies before the spaces are trimmed, so a long name can end up shorter than MAX_NAME.
std::string CastleStore::CleanName(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (out.size() >= MAX_NAME) break;
        if (c >= ' ' && c <= '~') out.push_back(c);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    return out.empty() ? "CASTLE" : out;
}

// The checks run in order: size, JSON syntax, object, game limits, level model, castle rules. The
// first to fail ends the read with its reason in error.
std::optional<levels::LevelModel> CastleStore::Read(const std::filesystem::path& path, std::string& error) {
    std::optional<std::string> text = engine::FileUtil::ReadAll(path, MAX_FILE_BYTES, &error);
    if (!text) return std::nullopt;
    const nlohmann::json doc = engine::JsonText::Parse(*text, &error);
    if (doc.is_discarded()) return std::nullopt;
    if (!doc.is_object()) {
        error = "the level is not a JSON object";
        return std::nullopt;
    }
    // This record serves only the limit check; the returned model is parsed from the text itself.
    const LevelGameData data = LevelGameData::FromJson(doc, path.filename().string());
    if (std::string why; !data.WithinLimits(why)) {
        error = "level refused (" + why + ")";
        return std::nullopt;
    }
    std::optional<levels::LevelModel> model = levels::LevelModel::Parse(*text, error);
    if (!model) return std::nullopt;
    if (std::string why = levels::CastleCode::Refusal(*model); !why.empty()) {
        error = "not a castle: " + why;
        return std::nullopt;
    }
    return model;
}

std::vector<CastleInfo> CastleStore::List() {
    std::vector<CastleInfo> out;
    const nlohmann::json index = ReadIndex();
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code overload, a folder that cannot be opened, such as one not created yet,
    // gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        const std::filesystem::path& p = entry.path();
        if (p.extension() == ".json" && ValidId(p.stem().string())) files.push_back(p);
    }
    // Directory iteration has no set order; sorting keeps the list the same from call to call.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& p : files) {
        // Counts castles that were read, so a broken file takes up no place.
        if (out.size() >= MAX_CASTLES) break;
        std::string error;
        std::optional<levels::LevelModel> model = Read(p, error);
        if (!model) {
            engine::Debug::LogWarning("[Castle] " + p.filename().string() + " left out: " + error);
            continue;
        }
        CastleInfo info;
        info.id = p.stem().string();
        info.cols = model->cols;
        info.rows = model->rows;
        // The id stands in as the name until the index supplies one. Each index value is checked
        // for its type separately, so one bad value falls back alone, and a moves value of -5
        // becomes 0.
        info.name = info.id;
        if (const nlohmann::json* e = Entry(index, info.id)) {
            if (auto it = e->find("name"); it != e->end() && it->is_string())
                info.name = CleanName(it->get<std::string>());
            if (auto it = e->find("proven"); it != e->end() && it->is_boolean())
                info.proven = it->get<bool>();
            if (auto it = e->find("moves"); it != e->end() && it->is_number_integer())
                info.moves = std::clamp(it->get<int>(), 0, 100000);
        }
        out.push_back(info);
    }
    return out;
}

bool CastleStore::Save(CastleInfo& info, const levels::LevelModel& model, std::string& error) {
    // Refused before anything on disk is touched.
    if (std::string why = levels::CastleCode::Refusal(model); !why.empty()) {
        error = "not a castle: " + why;
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    // Only a new castle is held to the limit; saving over an existing id works with a full list
    // too.
    if (info.id.empty()) {
        if (List().size() >= MAX_CASTLES) {
            error = "there is no room for another castle";
            return false;
        }
        // Takes the lowest free number: with castle-1 and castle-3 present the new id is castle-2.
        // If none is free the id stays empty and ValidId refuses it below.
        for (int n = 1; info.id.empty() && n < 100000; ++n) {
            const std::string id = "castle-" + std::to_string(n);
            if (!engine::FileUtil::Present(Folder() / (id + ".json"))) info.id = id;
        }
    }
    if (!ValidId(info.id)) {
        error = "bad castle id";
        return false;
    }
    info.name = CleanName(info.name);
    info.cols = model.cols;
    info.rows = model.rows;
    // A copy, so that the level number can be set to 0 without changing the caller's model.
    levels::LevelModel file = model;
    file.level = 0;
    // If the index write below fails, Save returns false although the level file is already in
    // place; List still finds it.
    if (!engine::FileUtil::WriteAtomic(Folder() / (info.id + ".json"), file.ToJson(), &error)) return false;
    nlohmann::json index = ReadIndex();
    nlohmann::json next = nlohmann::json::array();
    // Leaves out the old entry of this id, so that the one added below is the only one.
    for (const nlohmann::json& e : index)
        if (e.is_object() && e.value("id", std::string()) != info.id) next.push_back(e);
    // The JSON library reads a list of pairs that each begin with a string as one object, not as
    // nested lists.
    next.push_back({{"id", info.id}, {"name", info.name}, {"proven", info.proven}, {"moves", info.moves}});
    return engine::FileUtil::WriteAtomic(engine::DataFolder::File(INDEX), next.dump(1), &error);
}

std::optional<levels::LevelModel> CastleStore::Load(const std::string& id, std::string& error) {
    if (!ValidId(id)) {
        error = "bad castle id";
        return std::nullopt;
    }
    return Read(Folder() / (id + ".json"), error);
}

// The result tells only whether the level file was removed. The index entry is dropped in either
// case, and a failed index write goes unreported: a leftover entry shows nowhere, since List
// starts from the files.
bool CastleStore::Remove(const std::string& id) {
    if (!ValidId(id)) return false;
    std::error_code ec;
    const bool removed = std::filesystem::remove(Folder() / (id + ".json"), ec);
    nlohmann::json next = nlohmann::json::array();
    for (const nlohmann::json& e : ReadIndex())
        if (e.is_object() && e.value("id", std::string()) != id) next.push_back(e);
    std::string error;
    engine::FileUtil::WriteAtomic(engine::DataFolder::File(INDEX), next.dump(1), &error);
    return removed;
}
