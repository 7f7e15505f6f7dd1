/*
 * Turns folders of JSON files into catalogue entries. ReadEntries is the shared reader: it
 * flattens a folder into pairs of name and document, which BuildItems makes into registered item
 * assets and LoadQuests into a plain list. Items are built through the builder handed to
 * engine::Resources, while quests are read anew on each call.
 */
#include "game/data/GameResources.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "game/data/DataManager.h"
#include "game/data/ItemData.h"

namespace {
std::string Stem(const std::filesystem::path& file) { return file.stem().string(); }

void BuildItems() {
    for (auto& [name, entry] : GameResources::ReadEntries(DataManager::ITEMS_PATH)) {
        // An entry that FromJson turns down gives null and is left out; the rest of the folder
        // still loads.
        if (auto item = ItemData::FromJson(entry, "Items/" + name)) {
            engine::Resources::AddAsset(std::string(DataManager::ITEMS_PATH) + "/" + name, std::move(item));
        }
    }
}
}  // namespace

// A folder that already holds content keeps it: rebuilding would replace templates others point to.
void GameResources::RegisterBuilders() {
    if (engine::Resources::LoadAllAssetsIn(DataManager::ITEMS_PATH).empty()) {
        engine::Resources::AddFolderBuilder(DataManager::ITEMS_PATH, &BuildItems);
    }
}

std::vector<std::pair<std::string, nlohmann::json>> GameResources::ReadEntries(const std::string& folder) {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    for (const auto& file : engine::Resources::ListFiles(folder, ".json")) {
        const auto doc = engine::Resources::LoadJson(folder + "/" + file.filename().string());
        if (!doc) continue;
        if (!doc->is_array()) {
            out.emplace_back(Stem(file), *doc);
            continue;
        }
        for (size_t i = 0; i < doc->size(); ++i) {
            std::string index = std::to_string(i);
            // Pads the index to three digits, so element 7 of Daily.json is named Daily_007 and
            // names sort in array order up to 999; longer indexes stay whole.
            index.insert(0, index.size() < 3 ? 3 - index.size() : 0, '0');
            out.emplace_back(Stem(file) + "_" + index, (*doc)[i]);
        }
    }
    return out;
}

std::vector<QuestData> GameResources::LoadQuests() {
    std::vector<QuestData> quests;
    for (auto& [name, entry] : ReadEntries(DataManager::QUEST_PATH)) {
        QuestData quest;
        if (QuestData::FromJson(entry, quest, "Quests/" + name)) quests.push_back(std::move(quest));
    }
    return quests;
}
