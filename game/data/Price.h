#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/data/ItemStack.h"

// What something costs in the shop; the shop interprets it.
class Price {
  public:
    enum class PriceType : int { NONE = 0, ITEMSTACK = 1, ADS = 2, SPIN = 3, LEVEL = 4 };

    PriceType Type = PriceType::NONE;
    ItemStack ItemStackDetail;
    int LevelDetail = 0;

    static std::optional<PriceType> PriceTypeFromInt(int value);
    static Price FromJson(const nlohmann::json& value, std::string_view context);
    nlohmann::ordered_json ToJson() const;
};
