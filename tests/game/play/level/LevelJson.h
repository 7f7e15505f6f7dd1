#pragma once
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "game/data/CharID.h"

// A level layout written as the level files have it, for fixtures that build levels of their own.
struct LevelJson {
    using Chars = std::vector<std::pair<CharID, int>>;

    static nlohmann::json Cell(int type, Chars chars = {}) {
        nlohmann::json list = nlohmann::json::array();
        for (auto& [id, power] : chars) list.push_back({{"charID", ToInt(id)}, {"power", power}});
        return {{"type", type}, {"lstCharData", list}};
    }
    static nlohmann::json Layout(std::vector<std::vector<nlohmann::json>> rows, int codition = 0) {
        nlohmann::json rowList = nlohmann::json::array();
        for (auto& row : rows) rowList.push_back({{"lstCellLevel", row}});
        return {{"level", 1},
                {"codition", codition},
                {"lstLevelRow", rowList},
                {"lstNativeAdsSlot", nlohmann::json::array()}};
    }
};
