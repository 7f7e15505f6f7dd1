#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/data/QuestData.h"

// Registers the builder of the "Items" catalogue folder (ItemData assets) with engine::Resources, built from
// the JSON files of the asset folder of that name in file-name order; play registers those of its
// templates ("Chars", "LevelGames": PlayTemplates).
class GameResources {
  public:
    // Idempotent; call before the first load of those folders.
    static void RegisterBuilders();
    // The quest catalogue of assets/Quests.
    static std::vector<QuestData> LoadQuests();
    // One folder's JSON documents in name order, arrays flattened; a file that does not parse is skipped.
    static std::vector<std::pair<std::string, nlohmann::json>> ReadEntries(const std::string& folder);
};
